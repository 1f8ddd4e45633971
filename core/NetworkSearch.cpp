#include "core/NetworkSearch.h"

#include <cmath>
#include <cstdlib>

#include "core/number/PowerOfTen.h"

namespace ohmira {

namespace {

// Seven decades of a series, from its first significand as a whole number:
// every window of six decades (SeriesValuesAround) is some of these values
// times a power of ten, starting in the first decade, so that one table of
// two-part networks serves every search of the series.
std::vector<double> SeriesDecades(ESeries series) {
    std::vector<double> values;
    double power = 1;
    for (int decade = 0; decade < 7; ++decade, power *= 10)
        for (const int significand : SeriesSignificands(series))
            values.push_back(significand * power);
    return values;
}

double PowerOfTen(int exponent) {
    const double power = PowerOfTenMagnitude(exponent);
    return exponent < 0 ? 1 / power : power;
}

// The series' table, and where a window of its values lies in it; a table
// of the window itself should the window not be one of the series'.
TwoPartSource SeriesPairs(ESeries series, const std::vector<double>& window) {
    const std::vector<double> decades = SeriesDecades(series);
    const std::size_t perDecade = SeriesSignificands(series).size();
    const auto close = [](double a, double b) { return std::abs(a - b) <= 1e-12 * b; };
    for (std::size_t first = 0; first < perDecade; ++first) {
        const int exponent = int(std::lround(std::log10(window.front() / decades[first])));
        const double scale = PowerOfTen(exponent);
        if (!close(decades[first] * scale, window.front())) continue;
        if (first + window.size() > decades.size()) break;
        bool all = true;
        for (std::size_t i = 0; i < window.size() && all; ++i)
            all = close(decades[first + i] * scale, window[i]);
        if (!all) break;
        return {KeptTwoPartTable(SeriesTablePlace(series), decades), first, scale};
    }
    return {KeptTwoPartTable(TablePlace::Other, window)};
}

}  // namespace

NetworkAnswer FindNetworks(const FieldValue& field, const NetworkSearch& search) {
    NetworkAnswer answer;
    answer.fieldProblem = ResistorProblemOf(field);
    if (answer.fieldProblem != ResistorProblem::None) return answer;
    answer.target = field.value;
    const std::vector<double> values =
        search.series ? SeriesValuesAround(*search.series, answer.target) : search.partsAtHand;
    answer.refusal = WhyNoNetworks(answer.target, values, search.maxParts);
    if (answer.refusal) return answer;
    // A series keeps one table of two-part networks, the drawer its own.
    const TwoPartSourceFor place = [&](const std::vector<double>& distinct) {
        return search.series ? SeriesPairs(*search.series, distinct)
                             : TwoPartSource{KeptTwoPartTable(TablePlace::Drawer, distinct)};
    };
    if (search.order == NetworkOrder::Technician) {
        const double tolerance = search.series ? SeriesTolerancePercent(*search.series)
                                               : search.partsAtHandTolerancePercent;
        answer.networks = TechnicianNetworks(answer.target, values, search.maxParts, search.count,
                                             tolerance, place);
    } else {
        answer.networks = BestNetworks(answer.target, values, search.maxParts, search.count, place);
    }
    return answer;
}

std::string TooManyNetworkValuesText(std::size_t distinct, int maxParts) {
    const std::string values = std::to_string(distinct);
    if (maxParts < 3) {
        return "库存中不同阻值太多（" + values + " 个），组合最多从 " +
               std::to_string(kMostNetworkValues) + " 个中挑选";
    }
    // Three or four parts need every two-part network in memory at once.
    return "库存中不同阻值太多（" + values + " 个）：3 个或 4 个电阻的组合最多从 " +
           std::to_string(MostNetworkValues(maxParts)) +
           " 个中挑选，再多就要超过一秒和 64 MiB 内存；最多 2 个电阻时可从 " +
           std::to_string(kMostNetworkValues) + " 个中挑选";
}

}  // namespace ohmira
