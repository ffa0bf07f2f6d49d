IN;
SP1;
pu10 20;
pd30 40;

P
PA10,20;
PU7 5;
