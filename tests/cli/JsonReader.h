/*
 * Parses a JSON text into a tree of JsonValue, or yields nothing as soon as a step fails. Read
 * sets a reader on the text and calls Value, which picks a branch by the next character and calls
 * itself for members and items. The helpers share the position at_, which only moves forward, so a
 * failed step is not undone: the empty result passes up through the callers to Read. The finished
 * tree holds its own copies of the strings and does not depend on the text.
 */
#pragma once
// A strict reader of JSON texts for the tests: what ohmira-cli writes with
// --json is read back whole, so a text that is not JSON fails the test
// instead of being compared piece by piece.

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ohmira::cli::test {

// kind says which field carries the value. The others keep their defaults, so reading number from
// a string gives 0, not an error.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;  // in the order written

    bool IsNull() const { return kind == Kind::Null; }
    // The member of that key; a null value where there is none.
    const JsonValue& operator[](std::string_view key) const {
        // Static, so the returned reference outlives the call and lookups can be chained:
        // value["a"]["b"] is null when "a" is missing. Of a key written twice, the first is found.
        static const JsonValue kMissing;
        for (const auto& [name, value] : members)
            if (name == key) return value;
        return kMissing;
    }
    // Tells a member written as null from one that is absent, which operator[] answers alike.
    bool HasKey(std::string_view key) const {
        for (const auto& member : members)
            if (member.first == key) return true;
        return false;
    }
};

class JsonReader {
public:
    // The one value the text holds, with nothing but blanks around it.
    static std::optional<JsonValue> Read(std::string_view text) {
        JsonReader reader(text);
        std::optional<JsonValue> value = reader.Value();
        reader.Blanks();
        // Trailing blanks are behind at_ by now, so a position short of the end means leftover
        // text: "1 2" stops at 2 of 3 and is refused.
        if (!value || reader.at_ != text.size()) return std::nullopt;
        return value;
    }

private:
    explicit JsonReader(std::string_view text) : text_(text) {}

    void Blanks() {
        while (at_ < text_.size() &&
               std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
            ++at_;
    }
    // Blanks stay skipped even when c is not there, so a caller can go on to try another
    // character.
    bool Take(char c) {
        Blanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // at_ must not lie past the end, where substr would throw. Fewer characters left than the word
    // has simply compare unequal.
    bool Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    std::optional<std::string> String() {
        if (!Take('"')) return std::nullopt;
        std::string out;
        while (at_ < text_.size() && text_[at_] != '"') {
            const char c = text_[at_++];
            // The cast matters where char is signed: bytes of UTF-8 letters would be negative
            // there and be refused as control codes.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) return std::nullopt;
            const char e = text_[at_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': {
                    if (at_ + 4 > text_.size()) return std::nullopt;
                    const unsigned long code =
                        std::strtoul(std::string(text_.substr(at_, 4)).c_str(), nullptr, 16);
                    at_ += 4;
                    if (code >= 0x80)
                        return std::nullopt;  // the program escapes control codes only
                    out += char(code);
                    break;
                }
                default: return std::nullopt;
            }
        }
        if (!Take('"')) return std::nullopt;
        return out;
    }

    std::optional<JsonValue> Value() {
        Blanks();
        if (at_ >= text_.size()) return std::nullopt;
        JsonValue value;
        const char c = text_[at_];
        if (c == '{') {
            ++at_;
            value.kind = JsonValue::Kind::Object;
            // The empty object needs its own exit, because the loop demands a member after the
            // brace and after each comma. That is also why {"a":1,} fails.
            if (Take('}')) return value;
            do {
                Blanks();
                auto key = String();
                if (!key || !Take(':')) return std::nullopt;
                auto member = Value();
                if (!member) return std::nullopt;
                value.members.emplace_back(*key, *member);
            } while (Take(','));
            if (!Take('}')) return std::nullopt;
        } else if (c == '[') {
            ++at_;
            value.kind = JsonValue::Kind::Array;
            if (Take(']')) return value;
            do {
                auto item = Value();
                if (!item) return std::nullopt;
                value.items.push_back(*item);
            } while (Take(','));
            if (!Take(']')) return std::nullopt;
        } else if (c == '"') {
            auto text = String();
            if (!text) return std::nullopt;
            value.kind = JsonValue::Kind::String;
            value.text = *text;
        } else if (Word("null")) {
        } else if (Word("true") || Word("false")) {
            value.kind = JsonValue::Kind::Bool;
            // Both words end in e; the letter before it is u in true and s in false.
            value.boolean = text_[at_ - 1] == 'e' && text_[at_ - 2] == 'u';
        } else {
            // JSON's number grammar: -?(0|[1-9]d*)(.d+)?([eE][+-]?d+)?
            const std::size_t start = at_;
            if (text_[at_] == '-') ++at_;
            const auto digits = [&] {
                const std::size_t from = at_;
                while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
                return at_ - from;
            };
            const std::size_t first = at_;
            const std::size_t whole = digits();
            // No digits also covers characters that start no value, such as x or the ] in [1,]. 01
            // has two digits and a leading zero and is refused; 0 and 10 pass.
            if (whole == 0 || (whole > 1 && text_[first] == '0')) return std::nullopt;
            if (at_ < text_.size() && text_[at_] == '.') {
                ++at_;
                if (digits() == 0) return std::nullopt;
            }
            if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
                ++at_;
                if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
                if (digits() == 0) return std::nullopt;
            }
            value.kind = JsonValue::Kind::Number;
            value.number =
                std::strtod(std::string(text_.substr(start, at_ - start)).c_str(), nullptr);
        }
        return value;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace ohmira::cli::test
