# Development tools. None of this is linked into the game.
