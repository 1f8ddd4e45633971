#pragma once
// How a figure's text is written and read where the user's regional settings
// have a say: the decimal separator. The caller passes it to each reading and
// writing; nothing here remembers one.

namespace ohmira {

class NumberFormat {
public:
    // A NUL separator would match the end of every text, so it stands for the full stop.
    constexpr explicit NumberFormat(char decimalSeparator = '.')
        : decimalSeparator_(decimalSeparator == '\0' ? '.' : decimalSeparator) {}

    constexpr char DecimalSeparator() const { return decimalSeparator_; }

    friend constexpr bool operator==(NumberFormat, NumberFormat) = default;

private:
    char decimalSeparator_;
};

// The form of texts that no user's setting touches: files, built texts, tests.
inline constexpr NumberFormat kFullStopFormat{'.'};

}  // namespace ohmira
