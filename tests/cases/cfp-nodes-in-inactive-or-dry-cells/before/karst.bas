# BAS6 of the storm example, with the cell of the northern swallow hole inactive and the
# starting head of layer 2 below the deep conduit
FREE
INTERNAL 1 (FREE) 0   IBOUND layer 1
1 1 0 1 1 1
1 1 1 1 1 1
1 1 1 1 1 1
1 1 1 1 1 1
1 1 1 1 1 -1
CONSTANT 1   IBOUND layer 2
CONSTANT 1   IBOUND layer 3
-999.0   HNOFLO
CONSTANT 110.0   STRT layer 1
CONSTANT 72.0   STRT layer 2
CONSTANT 110.0   STRT layer 3
