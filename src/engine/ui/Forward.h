// The names of the widgets, for headers that only hold handles to them.
#pragma once

#include "engine/core/Handle.h"

namespace torvask::ui {

class Box;
class Button;
class Grid;
class Label;
class ScrollView;
class Slider;
class Sprite;
class TextField;
class Toggle;
class Widget;

} // namespace torvask::ui
