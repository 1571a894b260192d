/*
 * Puts an English message into another language with a table of phrases, each a fixed text or a
 * pattern with a blank. A message is split at its line breaks, and each line takes the first
 * phrase in table order that fits it. What fills a blank goes through the same lookup, so a name
 * inside a sentence is translated too.
 */
#include "ui/notification/Phrasebook.h"

#include "data/GlobalUserData.h"
#include "data/HarluneUtil.h"
#include "engine/content/Content.h"
#include "hub/GameManager.h"

namespace torvask {

namespace {

const Tuning<std::vector<LocalizedString>> phrases("data/shell/phrases.json");

constexpr std::string_view blank = "{0}";

/// What `message` has in place of the pattern's blank; empty when it does not fit the pattern.
std::optional<std::string_view> Filling(std::string_view pattern, std::string_view message)
{
    const std::size_t start = pattern.find(blank);
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::string_view ending = pattern.substr(start + blank.size());
    // The prefix is cut off before the ending is tested, so the two cannot claim the same
    // characters. "Buy {0}?" against "Buy Tyre?" gives start 4, the ending "?" and the filling
    // "Tyre" (9 - 4 - 1 = 4 characters).
    if (!message.starts_with(pattern.substr(0, start)) || !message.substr(start).ends_with(ending))
        return std::nullopt;
    return message.substr(start, message.size() - start - ending.size());
}

} // namespace

std::string Translated(std::string_view message, AvailableLanguages language)
{
    if (const std::size_t end = message.find('\n'); end != std::string_view::npos)
        return Translated(message.substr(0, end), language) + '\n' + Translated(message.substr(end + 1), language);
    for (const LocalizedString& phrase : *phrases) {
        const std::string& translation = HarluneUtil::GetLocalizedLabel(phrase, language);
        if (phrase.english == message)
            return translation;
        const std::size_t place = translation.find(blank);
        // A pattern whose translation has no blank is passed over, since the filling would be
        // lost.
        if (const auto filling = Filling(phrase.english, message); filling && place != std::string::npos)
            return std::string(translation).replace(place, blank.size(), Translated(*filling, language));
    }
    return std::string(message);
}

std::string Translated(std::string_view message)
{
    return Translated(message, GameManager::instance->userData->language());
}

} // namespace torvask
