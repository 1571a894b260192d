// A quick look at every content file at launch, since most are only opened when a screen or a race first needs them.
#pragma once

namespace torvask::Content {

/// Throws ContentError for a layout with bad syntax, and for a model or an image that is cut short or of another kind.
void CheckFiles();

} // namespace torvask::Content
