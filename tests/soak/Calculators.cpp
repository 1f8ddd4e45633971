/*
 * Ties the core's solve commands to the windows that offer them, in one table built on first use.
 * A session finds a window's entry with KindOf, picks one of its buttons and hands the window's
 * texts to Predict. Predict runs the core command directly, without the window, and turns its
 * return value or its exception into a Prediction to compare with the screen.
 */
#include "tests/soak/Calculators.h"

#include <array>

#include "core/ParallelCalc.h"
#include "core/RegulatorCalc.h"
#include "core/SeriesDividerCalc.h"
#include "windows/MDIChild1.h"
#include "windows/MDIChild2.h"
#include "windows/MDIChild3.h"

namespace ohmira::soak {
namespace {

// The command is a template argument, so each instance is a plain function that fits SolveOnTexts
// with no captured state. The list must hold at least N texts; the command does not see further
// ones. N therefore has to agree with the number of field variants in the same table entry.
template <std::size_t N, SolveOutcome (*Command)(const std::array<std::string, N>&)>
SolveOutcome OnTexts(const QStringList& fieldTexts) {
    std::array<std::string, N> texts;
    for (std::size_t i = 0; i < N; ++i) {
        texts[i] = fieldTexts.at(qsizetype(i)).toStdString();
    }
    return Command(texts);
}

template <std::size_t N>
QStringList ToStrings(const std::array<std::string, N>& texts) {
    QStringList strings;
    for (const std::string& text : texts) {
        strings.append(QString::fromStdString(text));
    }
    return strings;
}

template <class Calc>
QStringList ResetMarkersOf() {
    // The test depends on Calc, so a core class without ResetMarkers still compiles and gives an
    // empty list.
    if constexpr (requires { Calc::ResetMarkers(); }) {
        return ToStrings(Calc::ResetMarkers());
    } else {
        return {};
    }
}

constexpr EntryVariant kSigned = EntryVariant::SignedEntry;
constexpr EntryVariant kUnsigned = EntryVariant::UnsignedEntry;

std::vector<CalculatorKind> MakeKinds() {
    using S = SeriesDividerCalc;
    using P = ParallelCalc;
    using R = RegulatorCalc;
    return {
        {"series",
         "K1",
         &TChild1::staticMetaObject,
         {kSigned, kSigned, kUnsigned, kUnsigned},
         4,
         {{"Button1", &OnTexts<4, &S::SolveVin>},
          {"Button2", &OnTexts<4, &S::SolveVout>},
          {"Button3", &OnTexts<4, &S::SolveR1>},
          {"Button4", &OnTexts<4, &S::SolveR2>}},
         "Button5",
         ToStrings(S::ResetTexts()),
         ResetMarkersOf<S>(),
         S::kResetFocus},
        {"parallel",
         "U1",
         &TChild2::staticMetaObject,
         {kUnsigned, kUnsigned, kUnsigned},
         3,
         {{"Button1", &OnTexts<3, &P::SolveRTotal>},
          {"Button2", &OnTexts<3, &P::SolveR1>},
          {"Button3", &OnTexts<3, &P::SolveR2>}},
         "Button5",
         ToStrings(P::ResetTexts()),
         ResetMarkersOf<P>(),
         P::kResetFocus},
        {"regulator",
         "MenuWindow",
         &TChild3::staticMetaObject,
         {kUnsigned, kUnsigned, kUnsigned},
         0,
         {{"Button1", &OnTexts<3, &R::SolveVout>},
          {"Button2", &OnTexts<3, &R::SolveR1>},
          {"Button3", &OnTexts<3, &R::SolveR2>}},
         "Button5",
         ToStrings(R::ResetTexts()),
         ResetMarkersOf<R>(),
         R::kResetFocus},
    };
}

}  // namespace

const std::vector<CalculatorKind>& CalculatorKinds() {
    // Built once and const from then on, so the addresses of its entries stay valid and callers
    // may compare kinds by pointer.
    static const std::vector<CalculatorKind> kinds = MakeKinds();
    return kinds;
}

const CalculatorKind* KindOf(const QWidget* document) {
    for (const CalculatorKind& kind : CalculatorKinds()) {
        // Comparing meta-objects by address accepts the exact class and no derived class that has
        // its own meta-object. A null document matches no entry.
        if (document && document->metaObject() == kind.windowClass) {
            return &kind;
        }
    }
    return nullptr;
}

// Field counts from zero and the control names from one: value 2 gives Edit3.
QString FieldName(Field field) { return QStringLiteral("Edit%1").arg(int(field) + 1); }

Prediction Predict(const SolveButton& button, const QStringList& fieldTexts) {
    // Only CalcFault becomes a prediction; another exception type would pass through to the
    // caller. Check kind before reading the rest, since the members of the other outcomes are left
    // empty.
    try {
        const SolveOutcome outcome = button.solve(fieldTexts);
        if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
            return {Prediction::Refused, {}, *refusal, {}};
        }
        return {Prediction::Solved, std::get<Solution>(outcome), {}, {}};
    } catch (const CalcFault& fault) {
        return {Prediction::Faulted, {}, {}, fault};
    }
}

}  // namespace ohmira::soak
