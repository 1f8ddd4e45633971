/*
 * Exercises the three circuit kinds, divider, parallel pair and regulator, through the one Circuit
 * interface. Most tests are tables: Make turns a row's texts into a circuit by reading them into
 * its fields, the test asks one question of it, and the answer is compared with numbers worked out
 * by hand or by a formula in the row. The order runs from roles and fields, through the effect of
 * a single resistor, to the pair search and the parts sheet. The tests share no state; each builds
 * its own circuits.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/Circuit.h"
#include "core/Networks.h"
#include "core/circuits/Regulator.h"

namespace ohmira {
namespace {

using enum CircuitKind;

// A circuit with its fields as texts, in role order: R1, R2, goal, Vin.
struct Texts {
    // Rows for kinds without a Vin leave vin empty, and Make does not read it for them.
    std::string r1, r2, goal, vin;
};

// Reads the texts with a full stop as the decimal sign. Bad text is not reported here: it is kept
// in the field, and the tests look at what the circuit makes of it.
Circuit Make(CircuitKind kind, const Texts& texts) {
    Circuit circuit(kind);
    circuit.Read(Role::R1, texts.r1, kFullStopFormat);
    circuit.Read(Role::R2, texts.r2, kFullStopFormat);
    circuit.Read(Role::Goal, texts.goal, kFullStopFormat);
    // The check lets one row type with four texts serve the kinds that have only three fields.
    if (circuit.HasRole(Role::Vin)) circuit.Read(Role::Vin, texts.vin, kFullStopFormat);
    return circuit;
}

TEST(Circuit, NamesTheGoalByItsKind) {
    EXPECT_EQ(Circuit(Divider).RoleName(Role::Goal), "Vout");
    EXPECT_EQ(Circuit(Parallel).RoleName(Role::Goal), "R总");
    EXPECT_EQ(Circuit(Parallel).RoleUnit(Role::Goal), kOhm);
    EXPECT_EQ(Circuit(Regulator).RoleUnit(Role::Goal), kVolt);
    EXPECT_TRUE(Circuit(Divider).HasRole(Role::Vin));
    EXPECT_FALSE(Circuit(Regulator).HasRole(Role::Vin));
}

// A circuit may name a role of its own beside the shared ones: its fields
// keep it apart from theirs, and a role never read stands for an empty field.
TEST(Circuit, RolesAreAnOpenSet) {
    static constexpr Role kLoad{"RL"};
    CircuitFields fields;
    fields[Role::R1] = ReadField("1000", kFullStopFormat);
    fields[kLoad] = ReadField("4700", kFullStopFormat);
    EXPECT_EQ(fields.Number(Role::R1), 1000);
    EXPECT_EQ(fields.Number(kLoad), 4700);
    EXPECT_EQ(fields[Role::R2].reading, Reading::Empty);
    EXPECT_FALSE(kLoad == Role::R1);
    EXPECT_FALSE(Circuit(Divider).HasRole(kLoad));
}

// Each kind is answered by its own circuit: the roles its fields play,
// whether its pairs have a power, what a parts view asks beside the fields.
TEST(Circuit, EachKindAnswersAsItsOwnCircuit) {
    // One row for each kind. What only a single kind has, such as Vin, the load or the spread
    // device, is not a column but is compared with the kind in the loop, so a new kind needs a
    // look at those lines too.
    const struct {
        CircuitKind kind;
        std::vector<Role> roles;
        bool pairsHavePower;
        std::vector<SheetInput> inputs;
    } rows[] = {
        {Divider, {Role::R1, Role::R2, Role::Goal, Role::Vin}, true, {SheetInput::Load}},
        {Parallel, {Role::R1, Role::R2, Role::Goal}, false, {SheetInput::AcrossVoltage}},
        {Regulator, {Role::R1, Role::R2, Role::Goal}, true, {SheetInput::DeviceRanges}},
    };
    for (const auto& row : rows) {
        const Circuit circuit(row.kind);
        SCOPED_TRACE(circuit.RoleName(Role::Goal).data());
        EXPECT_EQ(circuit.Kind(), row.kind);
        // Compared as a vector, so the order of the roles counts as well as the set.
        EXPECT_EQ(std::vector<Role>(circuit.Roles().begin(), circuit.Roles().end()), row.roles);
        for (const Role role : row.roles) EXPECT_TRUE(circuit.HasRole(role));
        EXPECT_EQ(circuit.HasRole(Role::Vin), row.kind == Divider);
        EXPECT_EQ(circuit.PairsHavePower(), row.pairsHavePower);
        EXPECT_EQ(circuit.InputsBesideFields(), row.inputs);
        EXPECT_EQ(circuit.PairSpreadDevice().has_value(), row.kind == Regulator);
        EXPECT_EQ(circuit.TakesLoad(), row.kind == Divider);
    }
}

// ------------------------------------------------------------ one resistor

TEST(Circuit, WhatACandidateGivesWithTheOtherFields) {
    struct Row {
        CircuitKind kind;
        Texts texts;
        Role resistor;
        double candidate;
        std::optional<std::string> name;  // nothing: no effect
        double value;
    };
    // The divider gives 12 * 2000 / 3000 = 8 V. Without Vin, 5 V over two equal resistors leads
    // back to 10 V. The regulator gives 1.25 * (1 + 720 / 240) + 50e-6 * 720 = 5.036 V. The rows
    // without a name lack a voltage, or have an R1 that is unreadable or zero.
    const Row rows[] = {
        {Divider, {"1000", "", "", "12"}, Role::R2, 2000, "Vout", 8},
        {Divider, {"", "2000", "", "12"}, Role::R1, 1000, "Vout", 8},
        {Divider, {"1000", "", "5", ""}, Role::R2, 1000, "Vin", 10},    // worked back from Vout
        {Divider, {"1000", "", "5", "12"}, Role::R2, 2000, "Vout", 8},  // Vin comes first
        {Divider, {"1000", "", "", ""}, Role::R2, 2000, std::nullopt, 0},
        {Divider, {"1-2", "", "", "12"}, Role::R2, 2000, std::nullopt, 0},
        {Divider, {"0", "", "", "12"}, Role::R2, 2000, std::nullopt, 0},
        {Parallel, {"1000", "", "", ""}, Role::R2, 1000, "R总", 500},
        {Regulator, {"240", "", "", ""}, Role::R2, 720, "Vout", 5.036},
        {Regulator, {"", "720", "", ""}, Role::R1, 240, "Vout", 5.036},
    };
    for (const Row& row : rows) {
        const auto effect = Make(row.kind, row.texts).EffectOf(row.resistor, row.candidate);
        // Whether there is an effect at all is asserted first, because the lines below dereference
        // both optionals.
        ASSERT_EQ(effect.has_value(), row.name.has_value()) << row.texts.r1 << row.texts.r2;
        if (!effect) continue;
        EXPECT_EQ(effect->name, *row.name);
        // The allowance is relative to the value, so volts and ohms are held to the same
        // precision.
        EXPECT_NEAR(effect->value, row.value, 1e-12 * row.value);
    }
}

// Over a part's tolerance the quantity runs between its values at the two
// ends, whichever way the circuit turns them.
TEST(Circuit, WhatAPartGivesOverItsTolerance) {
    struct Row {
        CircuitKind kind;
        Texts texts;
        Role resistor;
        double ohms;
        double tolerance;
        std::optional<Spread> spread;
    };
    // Only the asked resistor moves; the other keeps its field's value. With R2 = 1000 at 10 %,
    // 900 ohms gives 5.68 V and 1100 ohms 6.29 V. With R1 the ends swap: 1100 ohms gives the
    // minimum, 5.71 V. A tolerance of 0 makes all three values equal, and without a voltage there
    // is no spread.
    const Row rows[] = {
        // R2 up raises Vout; R1 up lowers it.
        {Divider,
         {"1000", "", "", "12"},
         Role::R2,
         1000,
         10,
         Spread{12 * 900.0 / 1900, 6, 12 * 1100.0 / 2100}},
        {Divider,
         {"", "1000", "", "12"},
         Role::R1,
         1000,
         10,
         Spread{12 * 1000.0 / 2100, 6, 12 * 1000.0 / 1900}},
        {Parallel, {"1000", "", "", ""}, Role::R2, 1000, 0, Spread{500, 500, 500}},
        {Regulator,
         {"240", "", "", ""},
         Role::R2,
         720,
         1,
         Spread{1.25 * (1 + 712.8 / 240) + 50e-6 * 712.8, 5.036,
                1.25 * (1 + 727.2 / 240) + 50e-6 * 727.2}},
        {Divider, {"1000", "", "", ""}, Role::R2, 1000, 5, std::nullopt},
    };
    for (const Row& row : rows) {
        const auto spread =
            Make(row.kind, row.texts).EffectSpreadOf(row.resistor, row.ohms, row.tolerance);
        ASSERT_EQ(spread.has_value(), row.spread.has_value()) << row.texts.r1 << row.texts.r2;
        if (!spread) continue;
        EXPECT_NEAR(spread->minimum, row.spread->minimum, 1e-9);
        EXPECT_NEAR(spread->typical, row.spread->typical, 1e-9);
        EXPECT_NEAR(spread->maximum, row.spread->maximum, 1e-9);
    }
}

// 1.25 V across 500 ohms is 2.5 mA, which is reported. 250 ohms draws exactly 5 mA and is not, so
// the limit itself counts as loaded.
TEST(Circuit, OnlyTheRegulatorsR1NeedsAMinimumLoad) {
    EXPECT_EQ(Circuit(Regulator).UnderloadedR1Current(Role::R1, 500), 0.0025);
    EXPECT_EQ(Circuit(Regulator).UnderloadedR1Current(Role::R1, 250), std::nullopt);  // 5 mA
    EXPECT_EQ(Circuit(Regulator).UnderloadedR1Current(Role::R2, 500), std::nullopt);
    EXPECT_EQ(Circuit(Divider).UnderloadedR1Current(Role::R1, 500), std::nullopt);
}

// 1e-400 is a readable positive number, yet no resistor is made of it, so it gets no value to look
// up in a series.
TEST(Circuit, StandardValuesOnlyForAPartThatIsMade) {
    const Circuit circuit = Make(Parallel, {"714.29", "1e-400", "", ""});
    EXPECT_EQ(circuit.StandardizableValue(Role::R1), 714.29);
    EXPECT_EQ(circuit.StandardizableValue(Role::R2), std::nullopt);
}

// A resistor field's tooltip and menu from one answer: each source's two
// neighbours with what they give, the one the menu puts in, the R1 warning.
// R1 = 500 Ω of a regulator with R2 = 720 Ω: E12 gives 470 Ω (−6 %) and
// 560 Ω (+12 %), nearest 470 Ω; 470 Ω gives 1.25 · (1 + 720/470) + 50 µA · 720 Ω
// = 3.2009… V; 500 Ω draws 1.25 V / 500 Ω = 2.5 mA, below the 5 mA load.
TEST(Circuit, AResistorsHelpIsOneAnswer) {
    const Circuit circuit = Make(Regulator, {"500", "720", "", ""});
    // The field's 500 ohms lies between 100 and 510, so those two are the neighbours, and 510 is
    // the nearer by far.
    const double drawer[] = {100, 510, 1000};
    const auto help = circuit.HelpFor(Role::R1, std::array{ESeries::E12}, drawer);
    // Asserted, not expected, because each line below reads through the optional.
    ASSERT_TRUE(help);
    EXPECT_EQ(help->value, 500);
    ASSERT_EQ(help->series.size(), 1u);
    const NeighbourEffects& e12 = help->series[0].second;
    EXPECT_EQ(e12.below.candidate.value, 470);
    EXPECT_EQ(e12.above.candidate.value, 560);
    EXPECT_EQ(e12.nearest.value, 470);
    ASSERT_TRUE(e12.below.effect);
    EXPECT_NEAR(e12.below.effect->value, 1.25 * (1 + 720.0 / 470) + 50e-6 * 720, 1e-12);
    ASSERT_TRUE(help->drawer);
    EXPECT_EQ(help->drawer->below.candidate.value, 100);
    EXPECT_EQ(help->drawer->above.candidate.value, 510);
    EXPECT_EQ(help->drawer->nearest.value, 510);
    EXPECT_EQ(help->underloadedR1, 0.0025);

    // No drawer row without parts; no effect without the other resistor.
    const auto alone =
        Make(Regulator, {"500", "", "", ""}).HelpFor(Role::R1, std::array{ESeries::E12}, {});
    ASSERT_TRUE(alone);
    // The neighbours are still listed when R2 is empty; only what they would give is left out. An
    // unreadable R1, as in the last line, has no help at all.
    EXPECT_FALSE(alone->drawer);
    EXPECT_FALSE(alone->series[0].second.below.effect);
    EXPECT_FALSE(Make(Regulator, {"abc", "", "", ""}).HelpFor(Role::R1, {}, {}));
}

// ------------------------------------------------------------ pairs

TEST(Circuit, PairSearchStartsWhereTheCircuitsPairsAre) {
    // The regulator's search starts at 10 ohms because its load keeps R1 small: 240 and 720 ohms
    // already give 5 V but total 960, which the divider's floor of 1k would shut out.
    const PairSearch divider = Circuit(Divider).DefaultPairSearch();
    EXPECT_EQ(divider.series, ESeries::E24);
    EXPECT_EQ(divider.minTotal, 1e3);
    EXPECT_EQ(divider.regulatorMinimumLoad, 0);
    const PairSearch regulator = Circuit(Regulator).DefaultPairSearch();
    EXPECT_EQ(regulator.minTotal, 10);
    EXPECT_EQ(regulator.maxTotal, 1e6);
    EXPECT_EQ(regulator.regulatorMinimumLoad, kRegulatorMinimumLoad);
}

TEST(Circuit, SaysWhyItFindsNoPairs) {
    struct Row {
        CircuitKind kind;
        Texts texts;
        double minTotal, maxTotal;
        PairsProblem problem;
    };
    // NoGoal means that the fields set no usable goal: Vout above Vin, no Vin, zero ohms, or the
    // regulator's own 1.25 V. GoalOutOfReach means a usable goal beyond what the pairs give: two
    // resistors totalling 1 megohm reach at most 250k in parallel, so 300k fails. For 1.26 V with
    // a total from 1k, an R1 of 220 ohms leaves R2 at 780 or more, which gives over 5.6 V.
    const Row rows[] = {
        {Divider, {"", "", "5", "12"}, 1e3, 1e6, PairsProblem::None},
        {Divider, {"", "", "13", "12"}, 1e3, 1e6, PairsProblem::NoGoal},
        {Divider, {"", "", "5", ""}, 1e3, 1e6, PairsProblem::NoGoal},
        {Divider, {"", "", "4.9e-324", "12"}, 1e3, 1e6, PairsProblem::GoalOutOfReach},
        {Divider, {"", "", "1e-300", "12"}, 1e3, 1e6, PairsProblem::GoalOutOfReach},
        {Divider, {"", "", "11.9999", "12"}, 1e3, 1e6, PairsProblem::GoalOutOfReach},
        {Divider, {"", "", "5", "12"}, 10, 10, PairsProblem::NoPairInRange},
        {Divider, {"", "", "5", "12"}, 2e6, 1e3, PairsProblem::RangeReversed},
        {Parallel, {"", "", "714.29", ""}, 1e6, 1e3, PairsProblem::RangeReversed},
        {Parallel, {"", "", "714.29", ""}, 1e3, 1e6, PairsProblem::None},
        {Parallel, {"", "", "300000", ""}, 1e3, 1e6, PairsProblem::GoalOutOfReach},
        {Parallel, {"", "", "0", ""}, 1e3, 1e6, PairsProblem::NoGoal},
        {Regulator, {"", "", "5", ""}, 10, 1e6, PairsProblem::None},
        {Regulator, {"", "", "1.25", ""}, 10, 1e6, PairsProblem::NoGoal},
        {Regulator, {"", "", "1.26", ""}, 1e3, 1e6, PairsProblem::GoalOutOfReach},
        // Loaded R1s up to 220 ohms with R2s from 9.78k give above 37 V: no regulator does.
        {Regulator, {"", "", "1.26", ""}, 1e4, 1e6, PairsProblem::NoPairInRange},
        {Regulator, {"", "", "37", ""}, 10, 1e6, PairsProblem::None},
        {Regulator, {"", "", "37.5", ""}, 10, 1e6, PairsProblem::GoalOutOfReach},
    };
    for (const Row& row : rows) {
        const Circuit circuit = Make(row.kind, row.texts);
        // Only the limits of the total come from the row. Series, count and minimum load stay at
        // the kind's defaults, and the regulator rows depend on that load.
        PairSearch search = circuit.DefaultPairSearch();
        search.minTotal = row.minTotal;
        search.maxTotal = row.maxTotal;
        const PairAnswer answer = circuit.FindPairs(search);
        const std::string label = circuit.RoleName(Role::Goal).data() + (" " + row.texts.goal);
        EXPECT_EQ(answer.problem, row.problem) << label;
        // Rows and a problem exclude each other: an answer has either pairs or the reason why
        // there are none.
        EXPECT_EQ(answer.rows.empty(), row.problem != PairsProblem::None) << label;
        if (row.problem == PairsProblem::GoalOutOfReach) {
            ASSERT_TRUE(answer.reach) << label;
            const double goal = *circuit.Field(Role::Goal).Number();
            // The reach has to bear out the message, so the goal must lie strictly outside it, on
            // either side.
            EXPECT_TRUE(goal < answer.reach->lowest || goal > answer.reach->highest) << label;
        }
        for (const PairRow& found : answer.rows)
            EXPECT_TRUE(std::isfinite(found.pair.relativeError)) << label;
    }
}

// The regulator's pairs draw its minimum load, and each comes with its
// spread over the parts and the device, around the solver's own value.
TEST(Circuit, RegulatorPairsRegulateAndShowTheirSpread) {
    const Circuit circuit = Make(Regulator, {"", "", "5", ""});
    PairSearch search = circuit.DefaultPairSearch();
    const PairAnswer loaded = circuit.FindPairs(search);
    ASSERT_EQ(loaded.rows.size(), search.count);
    for (const PairRow& found : loaded.rows) {
        // 1.25 V across 250 ohms is 5 mA, so a larger R1 would leave the regulator short of its
        // load.
        EXPECT_LE(found.pair.r1, 250);
        ASSERT_TRUE(found.spread);
        // Exact on purpose: the spread's middle must be the very number the solver ranked, not one
        // worked out again in another way.
        EXPECT_EQ(found.spread->typical, found.pair.result);
        // 5 % parts, 1.20-1.30 V and 50-100 uA: several per cent either way.
        EXPECT_LT(found.spread->minimum, 0.95 * found.pair.result);
        EXPECT_GT(found.spread->maximum, 1.05 * found.pair.result);
        EXPECT_LT(found.spread->maximum, 1.15 * found.pair.result);
    }
    // With no load to keep up and totals from 1k, the best pair has a larger R1, which shows that
    // the load is what held R1 down above.
    search.regulatorMinimumLoad = 0;
    search.minTotal = 1e3;
    const PairAnswer unloaded = circuit.FindPairs(search);
    ASSERT_FALSE(unloaded.rows.empty());
    EXPECT_GT(unloaded.rows.front().pair.r1, 250);
}

// The finder's rows at the defaults (E24, 10 ohms to 1 megohm, the minimum
// load at the worst case): the first three for 5 V and 12 V draw no more than
// 20 mA through R1, no resistor of theirs dissipates above 1/4 W, and each
// row's power is the one its parts dissipate.
TEST(Circuit, RegulatorFirstRowsSpareCurrentAndWatts) {
    for (const char* vout : {"5", "12"})
        for (const int legs : {1, 2}) {
            const Circuit circuit = Make(Regulator, {"", "", vout, ""});
            PairSearch search = circuit.DefaultPairSearch();
            search.partsPerLeg = legs;
            const PairAnswer answer = circuit.FindPairs(search);
            ASSERT_EQ(answer.rows.size(), search.count) << vout;
            // Indexing three rows is covered by the assertion above as long as the default count
            // is at least 3.
            for (std::size_t i = 0; i < 3; ++i) {
                const PairRow& row = answer.rows[i];
                ASSERT_TRUE(row.loads) << vout;
                EXPECT_LE(row.loads->r1.amperes, 0.020) << vout << " V #" << i;
                EXPECT_LE(LargerWatts(*row.loads), 0.25) << vout << " V #" << i;
                EXPECT_FALSE(NeedsMoreThanQuarterWatt(*row.loads)) << vout << " V #" << i;
                // 5 mA with R1 at +5 % and a reference of 1.20 V.
                EXPECT_GE(1.20 / (row.pair.r1 * 1.05), kRegulatorMinimumLoad) << vout;
            }
        }
    // 15 / 130 gives 12.09 V and heats R2 with 0.90 W: marked, and after 130 / 1.1k.
    const PairLoads hot = RegulatorLoads(15, 130).value();
    EXPECT_NEAR(LargerWatts(hot), 0.90, 0.01);
    EXPECT_TRUE(NeedsMoreThanQuarterWatt(hot));
    const Circuit twelve = Make(Regulator, {"", "", "12", ""});
    PairSearch all = twelve.DefaultPairSearch();
    // A longer list than the default, so that pairs further down can be looked up. 130 / 1.1k
    // gives 11.88 V and is further from 12 V than 15 / 130, so its place ahead shows that the
    // error alone does not set the order.
    all.count = 40;
    const std::vector<PairRow> rows = twelve.FindPairs(all).rows;
    // The pair's position in the list. A pair that is not listed gets rows.size(), behind all the
    // others, so the comparison below needs 130 / 1.1k to be present.
    const auto at = [&](double r1, double r2) {
        return std::find_if(rows.begin(), rows.end(),
                            [&](const PairRow& p) { return p.pair.r1 == r1 && p.pair.r2 == r2; }) -
               rows.begin();
    };
    EXPECT_LT(at(130, 1100), at(15, 130));
    // The divider's power follows from Vin; the parallel pair's is not known.
    const PairAnswer divider =
        Make(Divider, {"", "", "5", "12"}).FindPairs(PairSearch{ESeries::E24});
    ASSERT_FALSE(divider.rows.empty());
    const StandardPair& first = divider.rows.front().pair;
    // Both resistors carry the same current, so the larger one dissipates more: I^2 R with I = 12
    // V over the total.
    EXPECT_DOUBLE_EQ(LargerWatts(divider.rows.front().loads.value()),
                     std::max(first.r1, first.r2) * std::pow(12 / (first.r1 + first.r2), 2));
    EXPECT_FALSE(Make(Parallel, {"", "", "714.29", ""}).FindPairs(PairSearch{}).rows.front().loads);

    // A leg of two: the hotter of its parts, which a rating must cover. In
    // series the larger part takes I^2 R; in parallel the smaller one V^2 / R.
    PairSearch legsOfTwo{ESeries::E24};
    legsOfTwo.partsPerLeg = 2;
    legsOfTwo.count = 40;
    bool seriesSeen = false, parallelSeen = false;
    for (const PairRow& row : Make(Divider, {"", "", "5", "12"}).FindPairs(legsOfTwo).rows) {
        const double amperes = 12 / (row.pair.r1 + row.pair.r2);
        // Both legs go through the same checks. The tuple holds a pointer to the leg, which spares
        // a copy, beside the leg's total ohms and its load.
        for (const auto& [leg, ohms, load] :
             {std::tuple{&row.pair.leg1, row.pair.r1, row.loads->r1},
              std::tuple{&row.pair.leg2, row.pair.r2, row.loads->r2}}) {
            // A leg of a single part carries the whole I^2 R itself.
            if (leg->parts.size() < 2) {
                EXPECT_DOUBLE_EQ(load.watts, amperes * amperes * ohms);
                continue;
            }
            // The leg's text is what tells the two apart here: a plus sign stands for series,
            // anything else is taken as parallel.
            const bool series = leg->text.find('+') != std::string::npos;
            (series ? seriesSeen : parallelSeen) = true;
            // minmax returns references, which is fine here because the parts outlive the loop
            // body; values made on the spot would dangle.
            const auto [smaller, larger] = std::minmax(leg->parts[0], leg->parts[1]);
            const double expected =
                series ? amperes * amperes * larger : std::pow(amperes * ohms, 2) / smaller;
            EXPECT_NEAR(load.watts, expected, expected * 1e-12) << leg->text;
            EXPECT_LT(load.watts, amperes * amperes * ohms) << leg->text;
        }
    }
    // Without this the test could pass on a list that holds only one sort of leg.
    EXPECT_TRUE(seriesSeen && parallelSeen);
}

TEST(Circuit, PairsFromThePartsAtHand) {
    const Circuit circuit = Make(Divider, {"", "", "8", "12"});
    PairSearch search = circuit.DefaultPairSearch();
    // An empty list is not the same as no list: it says that there are no parts, and the search
    // does not fall back to the series.
    search.partsAtHand = std::vector<double>{};
    EXPECT_EQ(circuit.FindPairs(search).problem, PairsProblem::NoPartsAtHand);
    // One value over the limit, with two parts to a leg. The values are all equal, so the limit
    // goes by the length of the list, not by how many different values it holds.
    search.partsAtHand = std::vector<double>(kMostLegOfTwoValues + 1, 1000.0);
    search.partsPerLeg = 2;
    EXPECT_EQ(circuit.FindPairs(search).problem, PairsProblem::TooManyPartsAtHand);
    // 1k and 2.2k of 2 %: 2.2k / 3.2k of 12 V is 8.25 V, 8.03 to 8.47 V.
    search.partsAtHand = std::vector<double>{1000, 2200};
    search.partsPerLeg = 1;
    search.partsAtHandTolerancePercent = 2;
    const PairAnswer answer = circuit.FindPairs(search);
    ASSERT_EQ(answer.problem, PairsProblem::None);
    const PairRow& best = answer.rows.front();
    // The other choices are far from 8 V: two equal parts give 6 V, and 2.2k over 1k gives 3.75 V.
    EXPECT_EQ(best.pair.r1, 1000);
    EXPECT_EQ(best.pair.r2, 2200);
    // The low end takes R2 at -2 % (2156) and R1 at +2 % (1020), the two directions that lower
    // Vout, which gives about 8.15 V.
    EXPECT_NEAR(best.spread->minimum, 12 * 2156.0 / (2156 + 1020), 1e-9);
}

// Each message names the bound behind NoGoal in the table above, such as 1.25 V, which the
// regulator refuses as a goal.
TEST(Circuit, NoGoalMessagesSayWhatTheGoalMustBe) {
    EXPECT_EQ(Circuit(Divider).NoGoalMessage(kFullStopFormat),
              "请先输入输入电压和输出电压（0 < Vout < Vin）");
    EXPECT_EQ(Circuit(Parallel).NoGoalMessage(kFullStopFormat), "请先输入大于0的总阻值");
    EXPECT_EQ(Circuit(Regulator).NoGoalMessage(kFullStopFormat), "请先输入大于1.25V的输出电压");
}

// ------------------------------------------------------------ parts

TEST(Circuit, PartsNeedTwoResistorsThatAreMade) {
    struct Row {
        Texts texts;
        std::vector<std::pair<Role, ResistorProblem>> problems;
    };
    // A missing Vin adds no problem: the list is about the resistors alone. It holds R1 before R2,
    // and the comparison depends on that order. 1.8e308 is just above the largest double.
    const Row rows[] = {
        {{"1000", "2000", "", "12"}, {}},
        {{"", "2000", "", "12"}, {{Role::R1, ResistorProblem::Empty}}},
        {{"1000", "1-2", "", ""}, {{Role::R2, ResistorProblem::Unreadable}}},
        {{"0", "abc", "", ""},
         {{Role::R1, ResistorProblem::NotPositive}, {Role::R2, ResistorProblem::Unreadable}}},
        // Readable numbers no part is made in, however the calculators take them.
        {{"1e-400", "1000", "", "12"}, {{Role::R1, ResistorProblem::OutOfRange}}},
        {{"1.8e308", "1e4932", "", "12"},
         {{Role::R1, ResistorProblem::OutOfRange}, {Role::R2, ResistorProblem::OutOfRange}}},
    };
    for (const Row& row : rows) {
        const PartsSheetNumbers sheet = Make(Divider, row.texts).Parts({});
        EXPECT_EQ(sheet.problems, row.problems) << row.texts.r1 << " " << row.texts.r2;
    }
}

TEST(Circuit, PartsOfASeriesOrOfTheFieldsOwnValue) {
    const Circuit circuit = Make(Divider, {"1400", "1000", "", "12"});
    const PartsSheetNumbers e24 = circuit.Parts({});
    // 1400 lies midway between the E24 values 1300 and 1500, and the lower one is expected.
    // offField is the part's distance from the field relative to the field, here about -7.1 %.
    EXPECT_EQ(e24.parts[0].value, 1300);
    EXPECT_EQ(e24.parts[0].tolerancePercent, 5);
    EXPECT_NEAR(e24.parts[0].offField, -100.0 / 1400, 1e-15);
    PartsChoice own;
    // No series means that the field's own value is the part, with the tolerance given beside it.
    own.series = std::nullopt;
    own.ownValueTolerancePercent = 1;
    const PartsSheetNumbers fields = circuit.Parts(own);
    EXPECT_EQ(fields.parts[0].value, 1400);
    EXPECT_EQ(fields.parts[0].tolerancePercent, 1);
    EXPECT_EQ(fields.parts[0].marks.smdCodes, (std::vector<std::string>{"15B", "1401"}));
}

// Which voltage the figures are worked from, and why a line has none.
TEST(Circuit, PartsSheetLinesAndTheirReasons) {
    // given is the voltage field the figures start from. result and loads each have their own
    // reason, since one line can be worked out while the other cannot.
    struct Row {
        CircuitKind kind;
        Texts texts;
        std::string acrossVolts;
        std::optional<Role> given;
        SheetProblem result;
        SheetProblem loads;
        std::vector<SheetInput> inputs;
    };
    using enum SheetProblem;
    // A Vin that holds text is used even if it is bad: "12V" makes the result Unreadable although
    // the goal of 5 could have served. With both voltages empty, Vin is still named as the one to
    // fill in. The parallel pair's result needs no voltage, so a missing, unreadable or too large
    // one stops only its loads.
    const Row rows[] = {
        {Divider,
         {"1000", "2000", "", "12"},
         "",
         Role::Vin,
         None,
         None,
         {SheetInput::GivenVoltage}},
        {Divider,
         {"1000", "2000", "5", ""},
         "",
         Role::Goal,
         None,
         None,
         {SheetInput::GivenVoltage}},
        {Divider, {"1000", "2000", "", ""}, "", Role::Vin, NeedsVoltage, NeedsVin, {}},
        {Divider,
         {"1000", "2000", "5", "12V"},
         "",
         Role::Vin,
         Unreadable,
         NeedsVin,
         {SheetInput::GivenVoltage}},
        {Divider,
         {"1000", "2000", "", "1.1e4932"},
         "",
         Role::Vin,
         TooLarge,
         NeedsVin,
         {SheetInput::GivenVoltage}},
        {Parallel,
         {"1000", "1000", "", ""},
         "",
         std::nullopt,
         None,
         NeedsAcrossVolts,
         {SheetInput::AcrossVoltage}},
        {Parallel,
         {"1000", "1000", "", ""},
         "1-0",
         std::nullopt,
         None,
         Unreadable,
         {SheetInput::AcrossVoltage}},
        {Parallel,
         {"1000", "1000", "", ""},
         "1.1e4932",
         std::nullopt,
         None,
         TooLarge,
         {SheetInput::AcrossVoltage}},
        {Parallel,
         {"1000", "1000", "", ""},
         "12",
         std::nullopt,
         None,
         None,
         {SheetInput::AcrossVoltage}},
        {Regulator,
         {"240", "750", "", ""},
         "",
         std::nullopt,
         None,
         None,
         {SheetInput::DeviceRanges}},
    };
    for (const Row& row : rows) {
        PartsChoice choice;
        // Set for all kinds; the text is empty in the divider and regulator rows.
        choice.parallelVolts = ReadField(row.acrossVolts, kFullStopFormat);
        const PartsSheetNumbers sheet = Make(row.kind, row.texts).Parts(choice);
        const std::string label = row.texts.vin + "/" + row.texts.goal + "/" + row.acrossVolts;
        EXPECT_EQ(sheet.given, row.given) << label;
        EXPECT_EQ(sheet.resultProblem.problem, row.result) << label;
        // A figure is there exactly when its problem is None, for the result as for the loads.
        EXPECT_EQ(sheet.result.has_value(), row.result == None) << label;
        EXPECT_EQ(sheet.loadsProblem.problem, row.loads) << label;
        EXPECT_EQ(sheet.loads.has_value(), row.loads == None) << label;
        EXPECT_EQ(sheet.inputs, row.inputs) << label;
    }
}

TEST(Circuit, RegulatorPartsWithTheirDevice) {
    const Circuit circuit = Make(Regulator, {"240", "750", "", ""});
    PartsChoice reversed;
    // The minimum above the maximum leaves no range to spread the result over.
    reversed.device.referenceMinimum = 1.3;
    reversed.device.referenceMaximum = 1.2;
    const PartsSheetNumbers upsideDown = circuit.Parts(reversed);
    EXPECT_EQ(upsideDown.resultProblem.problem, SheetProblem::DeviceRangeReversed);
    EXPECT_EQ(upsideDown.result, std::nullopt);
    // The loads, at the typical device, need no range: said once, by the result.
    EXPECT_EQ(upsideDown.loadsProblem.problem, SheetProblem::None);
    ASSERT_TRUE(upsideDown.loads.has_value());
    // 240 and 750 are E24 values, so the sheet's parts equal the fields and its loads can be
    // compared exactly with those of the plain call.
    const std::optional<PairLoads> typical = RegulatorLoads(240, 750);
    ASSERT_TRUE(typical.has_value());
    EXPECT_EQ(upsideDown.loads->r1.amperes, typical->r1.amperes);
    EXPECT_EQ(upsideDown.loads->r2.watts, typical->r2.watts);
    // 1.25 V across 240 ohms is 5.2 mA: loaded. Across 1 kOhm it is not.
    EXPECT_EQ(circuit.Parts({}).underloadedR1, std::nullopt);
    EXPECT_EQ(Make(Regulator, {"1000", "3000", "", ""}).Parts({}).underloadedR1, 0.00125);
}

}  // namespace
}  // namespace ohmira
