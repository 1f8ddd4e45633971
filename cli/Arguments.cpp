/*
 * Reads a subcommand's words in one pass from left to right, sorting them into flags, positionals
 * and a map from each option's name to its values in the order given. The first word that cannot
 * be read throws UsageError, so an Arguments that exists has passed these checks. The lookups
 * afterwards only read that map.
 */
#include "cli/Arguments.h"

#include <algorithm>

namespace ohmira::cli {

Arguments::Arguments(std::span<const std::string> words, std::span<const KnownOption> options) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--json") {
            json_ = true;
            continue;
        }
        if (word == "--help" || word == "-h") {
            help_ = true;
            continue;
        }
        // "-" alone is a word (standard input); a lone dash before a letter is no option of ours.
        if (word.size() < 2 || word[0] != '-') {
            positionals_.push_back(word);
            continue;
        }
        if (word.rfind("--", 0) != 0) throw UsageError("未知选项 " + word);
        const std::size_t equals = word.find('=');
        // For "--vout=-5" equals is 6, so the name is the 4 characters from index 2; without "=",
        // npos as the length takes the rest.
        const std::string name = word.substr(2, equals == std::string::npos ? equals : equals - 2);
        const auto known = std::find_if(options.begin(), options.end(),
                                        [&](const KnownOption& o) { return o.name == name; });
        if (known == options.end()) throw UsageError("未知选项 --" + name);
        std::string value;
        if (!known->takesValue) {
            if (equals != std::string::npos) throw UsageError("选项 --" + name + " 不带值");
        } else if (equals != std::string::npos) {
            value = word.substr(equals + 1);
        } else if (i + 1 < words.size()) {
            // Stepping i consumes the value, so one such as "--help" never reaches the tests at
            // the top of the loop.
            value = words[++i];
        } else {
            throw UsageError("选项 --" + name + " 缺少值");
        }
        std::vector<std::string>& given = values_[name];
        if (!given.empty() && !known->repeatable)
            throw UsageError("选项 --" + name + " 只能给一次");
        // An option without a value stores an empty string, so the test above also catches it when
        // given twice.
        given.push_back(value);
    }
}

std::optional<std::string> Arguments::Value(std::string_view option) const {
    const auto found = values_.find(std::string(option));
    if (found == values_.end()) return std::nullopt;
    return found->second.front();
}

std::vector<std::string> Arguments::Values(std::string_view option) const {
    const auto found = values_.find(std::string(option));
    return found == values_.end() ? std::vector<std::string>{} : found->second;
}

bool AsksForJson(std::span<const std::string> words) {
    return std::find(words.begin(), words.end(), "--json") != words.end();
}

}  // namespace ohmira::cli
