// Gives CMake a source for targets that are put together from object libraries alone.
