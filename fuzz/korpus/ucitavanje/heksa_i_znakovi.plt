PU$10 $20;
PD+5 -7;
PD10  20;
PD$ffffffff $7FFF;
PD-$10 +$A;
