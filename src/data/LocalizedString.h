// One designer text in the game's seven languages.
#pragma once

#include <string>

namespace torvask {

class ContentNode;

struct LocalizedString {
    std::string english;
    std::string indonesia;
    std::string portuguese;
    std::string spanish;
    std::string chinese_simplified;
    std::string japanese;
    std::string russian;
};

// Reads "text" or {"english": "text", "indonesia": "teks", ...}. A language left out gets the English.
LocalizedString ReadLocalized(const ContentNode& node);
void Read(const ContentNode& node, LocalizedString& text);

} // namespace torvask
