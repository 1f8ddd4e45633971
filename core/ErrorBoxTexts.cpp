/*
 * Builds the error box's two strings from the message and the executable's path by plain byte
 * work.
 */
#include "core/ErrorBoxTexts.h"

namespace ohmira {

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // Compared unsigned, since bytes of non-ASCII characters may be negative as plain char and
    // would then sort below '.'.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

std::string ApplicationTitle(std::string_view executablePath) {
    const auto slash = executablePath.find_last_of("/\\");
    std::string_view name =
        slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    std::string title(name);
    for (std::size_t i = 1; i < title.size(); ++i)
        if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] - 'A' + 'a');
    return title;
}

}  // namespace ohmira
