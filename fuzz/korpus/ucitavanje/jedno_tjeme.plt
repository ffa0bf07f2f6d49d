PU0 0;
PU5 5;
PD6 6;
