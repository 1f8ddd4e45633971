/*
 * Words an answer that is already worked out: each source's neighbours become one line built from
 * candidate phrases, and the lines are joined last, so an answer with nothing in it gives an empty
 * string.
 */
#include "windows/StandardValueTip.h"

#include <QStringList>

#include "windows/PartsSheet.h"
#include "windows/ToolTexts.h"

namespace ohmira::windows {
namespace {

// "680 Ω (−4.8%) → Vout 4.86 V"
QString CandidateLine(const CandidateEffect& candidate) {
    // One decimal: an error of -0.0476 reads "−4.8%", and one that rounds to zero reads "0.0%"
    // with no sign.
    QString line = ResistanceText(candidate.candidate.value) + QStringLiteral(" (") +
                   PercentText(candidate.candidate.relativeError, 1) + QLatin1Char(')');
    // A candidate without an effect ends after its percentage.
    if (const auto& effect = candidate.effect)
        line += QStringLiteral(" → ") + FromCore(effect->name) + QLatin1Char(' ') +
                QuantityText(*effect);
    return line;
}

// "E24: <below>；<above>", or one candidate when both are the same value.
QString NeighboursLine(const QString& source, const NeighbourEffects& n) {
    QString line = source + QStringLiteral(": ") + CandidateLine(n.below);
    if (n.above.candidate.value != n.below.candidate.value)
        line += QStringLiteral("；") + CandidateLine(n.above);
    return line;
}

}  // namespace

QString StandardValueTip(const StandardValueHelp& help) {
    QStringList lines;
    for (const auto& [series, neighbours] : help.series)
        lines << NeighboursLine(FromCore(SeriesName(series)), neighbours);
    if (help.drawer) lines << NeighboursLine(kDrawerName, *help.drawer);
    // Stands last, and does not depend on there being any neighbours.
    if (help.underloadedR1) lines << UnderloadWarning(*help.underloadedR1);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace ohmira::windows
