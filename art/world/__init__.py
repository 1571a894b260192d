"""The streets: road pieces, their textures and the skylines behind them."""
