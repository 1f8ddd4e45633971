#include "windows/StandardValueTip.h"

#include <QStringList>

#include "windows/OfferedSeries.h"
#include "windows/PartsSheet.h"
#include "windows/ToolTexts.h"

namespace ohmira::windows {
namespace {

// "680 Ω (−4.8%) → Vout 4.86 V"
QString CandidateLine(const Circuit& circuit, Role resistor, const Candidate& candidate) {
    QString line = ResistanceText(candidate.value) + QStringLiteral(" (") +
                   PercentText(candidate.relativeError, 1) + QLatin1Char(')');
    if (const auto effect = circuit.EffectOf(resistor, candidate.value))
        line += QStringLiteral(" → ") + FromCore(effect->name) + QLatin1Char(' ') +
                QuantityText(*effect);
    return line;
}

// "E24: <below>；<above>", or one candidate when both are the same value.
QString NeighboursLine(const Circuit& circuit, Role resistor, const QString& source,
                       const Neighbours& n) {
    QString line = source + QStringLiteral(": ") + CandidateLine(circuit, resistor, n.below);
    if (n.above.value != n.below.value)
        line += QStringLiteral("；") + CandidateLine(circuit, resistor, n.above);
    return line;
}

}  // namespace

QString StandardValueTip(const Circuit& circuit, Role resistor, std::span<const double> drawer) {
    const auto value = circuit.StandardizableValue(resistor);
    if (!value) return {};
    QStringList lines;
    for (const ESeries series : kTipSeries) {
        lines << NeighboursLine(circuit, resistor, FromCore(SeriesName(series)),
                                NearestStandardValues(series, *value));
    }
    if (const auto n = NearestValuesIn(drawer, *value))
        lines << NeighboursLine(circuit, resistor, kDrawerName, *n);
    if (const auto current = circuit.UnderloadedR1Current(resistor, *value))
        lines << UnderloadWarning(*current);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace ohmira::windows
