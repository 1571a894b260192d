/*
 * Builds a text from a content node that holds either one string or an entry for each language.
 */
#include "data/LocalizedString.h"

#include "engine/content/Content.h"

namespace torvask {

LocalizedString ReadLocalized(const ContentNode& node)
{
    const std::string english = node.IsString() ? node.As<std::string>() : node.Get<std::string>("english");
    const auto translation = [&](std::string_view language) {
        // A plain string has no entries to look up, so its text serves each language.
        return node.IsString() ? english : node.Get(language, english);
    };
    // The values are matched to the fields by position and must follow their declared order.
    return {english,
            translation("indonesia"),
            translation("portuguese"),
            translation("spanish"),
            translation("chinese_simplified"),
            translation("japanese"),
            translation("russian")};
}

void Read(const ContentNode& node, LocalizedString& text)
{
    text = ReadLocalized(node);
}

} // namespace torvask
