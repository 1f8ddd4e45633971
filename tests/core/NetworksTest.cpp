#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <queue>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/NetworkSearch.h"
#include "core/Networks.h"
#include "core/StandardValues.h"

namespace ohmira {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::string_view kParallel = "\u2225";

// ------------------------------------------------------------ a network as written

// A network read back from its text, or built by the brute force below, with
// its value computed as the header describes: in written order, series
// groups summed, parallel groups as 1 / (1/m1 + 1/m2 + ...).
struct Tree {
    double ohms = 0;
    std::size_t parts = 1;
    bool group = false;
    Join join = Join::Series;
    std::vector<Tree> members;
    std::vector<double> leaves;  // the parts in written order
    double total = 0;            // their sum from left to right
};

Tree Leaf(double ohms) { return {ohms, 1, false, Join::Series, {}, {ohms}, ohms}; }

// Written order: parts first, fewer parts first, then lower value.
bool WrittenInOrder(const Tree& a, const Tree& b) {
    return a.parts != b.parts ? a.parts < b.parts : a.ohms <= b.ohms;
}

Tree Group(Join join, std::vector<Tree> members) {
    std::stable_sort(members.begin(), members.end(),
                     [](const Tree& a, const Tree& b) { return !WrittenInOrder(b, a); });
    Tree tree{0, 0, true, join, std::move(members), {}, 0};
    double sum = 0;
    for (const Tree& m : tree.members) {
        sum += join == Join::Series ? m.ohms : 1 / m.ohms;
        tree.parts += m.parts;
        tree.leaves.insert(tree.leaves.end(), m.leaves.begin(), m.leaves.end());
    }
    tree.ohms = join == Join::Series ? sum : 1 / sum;
    for (const double p : tree.leaves) tree.total += p;
    return tree;
}

// The same network gives the same key however its equal members are ordered.
std::string KeyOf(const Tree& tree) {
    if (!tree.group) {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, tree.ohms).ptr;
        return std::string(buffer, end);
    }
    std::vector<std::string> keys;
    for (const Tree& m : tree.members) keys.push_back(KeyOf(m));
    std::sort(keys.begin(), keys.end());
    std::string key = tree.join == Join::Series ? "S(" : "P(";
    for (const std::string& k : keys) key += k + ",";
    return key + ")";
}

// Reads a network's text by the header's grammar and fails the test where
// the text is not in its written form: a chain not flattened, members out of
// order, a group member without parentheses or a whole network within them.
class TextReader {
public:
    explicit TextReader(std::string_view text) : text_(text) {}

    Tree Read() {
        bool parenthesized = false;
        Tree tree = ReadNetwork(&parenthesized);
        EXPECT_FALSE(parenthesized) << "the whole network in parentheses: " << text_;
        EXPECT_EQ(at_, text_.size()) << "left unread in " << text_;
        return tree;
    }

private:
    Tree ReadNetwork(bool* onlyParenthesized) {
        std::vector<Tree> members;
        std::optional<Join> join;
        bool parenthesized = false;
        members.push_back(ReadMember(&parenthesized));
        while (at_ < text_.size() && text_[at_] == ' ') {
            const Join sign = Take(" + ") ? Join::Series : Join::Parallel;
            if (sign == Join::Parallel && !Take(" " + std::string(kParallel) + " ")) {
                ADD_FAILURE() << "no join sign at " << at_ << " in " << text_;
                break;
            }
            EXPECT_TRUE(!join || *join == sign) << "mixed joins in one group: " << text_;
            join = sign;
            bool memberParenthesized = false;
            members.push_back(ReadMember(&memberParenthesized));
        }
        if (members.size() == 1) {
            *onlyParenthesized = parenthesized;
            return members.front();
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            EXPECT_TRUE(!members[i].group || members[i].join != *join)
                << "a chain not flattened: " << text_;
            if (i > 0) {
                EXPECT_TRUE(WrittenInOrder(members[i - 1], members[i]))
                    << "members out of order: " << text_;
            }
        }
        // Group() keeps the order read, which was just checked.
        return Group(*join, std::move(members));
    }

    Tree ReadMember(bool* parenthesized) {
        if (!Take("(")) return ReadFigure();
        *parenthesized = true;
        bool inner = false;
        Tree tree = ReadNetwork(&inner);
        EXPECT_TRUE(tree.group && !inner) << "parentheses around a single part: " << text_;
        EXPECT_TRUE(Take(")")) << "unclosed parenthesis in " << text_;
        return tree;
    }

    Tree ReadFigure() {
        const std::size_t first = at_;
        while (at_ < text_.size() && (std::isdigit((unsigned char)text_[at_]) || text_[at_] == '.'))
            ++at_;
        std::string number(text_.substr(first, at_ - first));
        const std::string prefixes = "mkMGT";
        const int powers[] = {-3, 3, 6, 9, 12};
        if (at_ < text_.size())
            if (const auto p = prefixes.find(text_[at_]); p != std::string::npos) {
                number += "e" + std::to_string(powers[p]);
                ++at_;
            }
        double value = 0;
        const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
        EXPECT_TRUE(result.ec == std::errc() && result.ptr == number.data() + number.size())
            << "no figure at " << first << " in " << text_;
        return Leaf(value);
    }

    bool Take(std::string_view s) {
        if (text_.substr(at_, s.size()) != s) return false;
        at_ += s.size();
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// Everything a network says about itself agrees: its text read back gives
// its parts in order and, computed as the header says, its value to the bit;
// its error is that of its value; its parts come from the values.
Tree ExpectConsistent(const Network& network, double target, std::span<const double> values,
                      int maxParts) {
    const Tree tree = TextReader(network.text).Read();
    EXPECT_EQ(tree.leaves, network.parts) << network.text;
    EXPECT_EQ(tree.ohms, network.ohms) << network.text;
    EXPECT_EQ(network.relativeError, (network.ohms - target) / target) << network.text;
    EXPECT_LE(network.parts.size(), std::size_t(maxParts)) << network.text;
    for (const double p : network.parts)
        EXPECT_NE(std::find(values.begin(), values.end(), p), values.end()) << network.text;
    return tree;
}

double Error(double ohms, double target) { return std::abs((ohms - target) / target); }

// Errors within a part in 10^9 of a network's value, in units of the target.
double TierWidth(double ohms, double target) { return kEqualErrorsWithin * ohms / target; }

// Each network once, and no network after another whose tier it opens or
// precedes: a later network's error is at least an earlier one's, less the
// width of a tier.
void ExpectTieredAndDistinct(const std::vector<Network>& found, double target) {
    std::set<std::string> texts;
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_TRUE(texts.insert(found[i].text).second) << "twice: " << found[i].text;
        for (std::size_t j = i + 1; j < found.size(); ++j)
            EXPECT_GE(Error(found[j].ohms, target),
                      Error(found[i].ohms, target) - TierWidth(found[i].ohms, target) * 1.000001)
                << found[j].text << " after " << found[i].text;
    }
}

// ------------------------------------------------------------ the brute force

// A network the brute force met: its value, parts and total computed as the
// header says, and its members (itself, when a part or kept as a Tree).
struct Met {
    double ohms;
    std::size_t parts;
    double total;
    Join join;
    std::vector<const Tree*> members;
    const Tree* tree = nullptr;
};

std::string KeyOf(const Met& met) {
    if (met.tree) return KeyOf(*met.tree);
    std::vector<std::string> keys;
    for (const Tree* m : met.members) keys.push_back(KeyOf(*m));
    std::sort(keys.begin(), keys.end());
    std::string key = met.join == Join::Series ? "S(" : "P(";
    for (const std::string& k : keys) key += k + ",";
    return key + ")";
}

Met MetOf(const Tree& tree) { return {tree.ohms, tree.parts, tree.total, tree.join, {}, &tree}; }

// Members in written order, joined: without building a Tree, as most
// networks are only looked at once.
Met Joined(Join join, std::vector<const Tree*> members) {
    std::stable_sort(members.begin(), members.end(),
                     [](const Tree* a, const Tree* b) { return !WrittenInOrder(*b, *a); });
    Met met{0, 0, 0, join, std::move(members)};
    double sum = 0;
    for (const Tree* m : met.members) {
        sum += join == Join::Series ? m->ohms : 1 / m->ohms;
        met.parts += m->parts;
        for (const double p : m->leaves) met.total += p;
    }
    met.ohms = join == Join::Series ? sum : 1 / sum;
    return met;
}

// Every network of up to four parts from the values, each exactly once: a
// part, or a multiset of two or more members joined one way, each member a
// part or a smaller group of the other join. Built without the search.
void ForEachNetwork(const std::vector<double>& values,
                    const std::function<void(const Met&)>& visit) {
    std::vector<Tree> leaves;
    for (const double v : values) leaves.push_back(Leaf(v));
    for (const Tree& leaf : leaves) visit(MetOf(leaf));
    std::vector<Tree> smaller[2];  // groups of up to three parts, by join
    for (std::size_t parts = 2; parts <= 4; ++parts)
        for (const Join join : {Join::Series, Join::Parallel}) {
            std::vector<const Tree*> pool;
            for (const Tree& leaf : leaves) pool.push_back(&leaf);
            for (const Tree& g : smaller[join == Join::Series ? 1 : 0]) pool.push_back(&g);
            std::vector<Tree> made;
            std::vector<const Tree*> chosen;
            const std::function<void(std::size_t, std::size_t)> choose = [&](std::size_t from,
                                                                             std::size_t left) {
                if (left == 0) {
                    if (chosen.size() < 2) return;
                    if (parts == 4) return visit(Joined(join, chosen));
                    std::vector<Tree> members;
                    for (const Tree* m : chosen) members.push_back(*m);
                    made.push_back(Group(join, std::move(members)));
                    return;
                }
                for (std::size_t i = from; i < pool.size(); ++i) {
                    if (pool[i]->parts > left) break;  // the pool grows in parts
                    chosen.push_back(pool[i]);
                    choose(i, left - pool[i]->parts);
                    chosen.pop_back();
                }
            };
            choose(0, parts);
            for (const Tree& network : made) visit(MetOf(network));
            for (Tree& network : made)
                smaller[join == Join::Series ? 0 : 1].push_back(std::move(network));
        }
}

// The search's order, from every network near enough: by error, in tiers
// (the nearest opens one, all within a part in 10^9 of its value join it),
// within a tier by parts, then total.
struct Placed {
    std::string key;
    std::size_t tier;
    std::size_t parts;
    double total;
};

struct Near {
    double error;
    double ohms;
    std::size_t parts;
    double total;
    std::string key;
};

std::vector<Placed> InTiers(std::vector<Near> near, double target) {
    std::sort(near.begin(), near.end(),
              [](const Near& a, const Near& b) { return a.error < b.error; });
    std::vector<Placed> placed;
    for (std::size_t first = 0, tier = 0; first < near.size(); ++tier) {
        std::size_t end = first + 1;
        while (end < near.size() &&
               near[end].error - near[first].error < TierWidth(near[first].ohms, target))
            ++end;
        std::sort(near.begin() + std::ptrdiff_t(first), near.begin() + std::ptrdiff_t(end),
                  [](const Near& a, const Near& b) {
                      return a.parts != b.parts ? a.parts < b.parts : a.total < b.total;
                  });
        for (std::size_t i = first; i < end; ++i)
            placed.push_back({near[i].key, tier, near[i].parts, near[i].total});
        first = end;
    }
    return placed;
}

// One search to check against the brute force.
struct Run {
    double target;
    int maxParts;
    std::vector<Network> found;
    std::priority_queue<double> nearestErrors;  // the `listed` smallest
    std::vector<Near> near;
};

// The whole list against every network: the same length, and in each
// place a network of the same tier, number of parts and total as the brute
// force has there (networks equal in all three may trade places), each
// listed once. So the first is the true optimum and none is skipped.
void ExpectAgreesWithBruteForce(const std::vector<double>& values,
                                const std::vector<double>& targets, const char* label,
                                std::size_t listed = 12) {
    std::vector<Run> runs;
    for (const double target : targets)
        for (int maxParts = 1; maxParts <= 4; ++maxParts) {
            Run run{target, maxParts, BestNetworks(target, values, maxParts, listed), {}, {}};
            SCOPED_TRACE(std::string(label) + " target " + std::to_string(target) + " parts " +
                         std::to_string(maxParts));
            ExpectTieredAndDistinct(run.found, target);
            for (const Network& n : run.found) ExpectConsistent(n, target, values, maxParts);
            // Asking for one gives the first of the longer list.
            const auto best = BestNetworks(target, values, maxParts, 1);
            EXPECT_TRUE(best.size() == 1 && !run.found.empty() &&
                        best.front().text == run.found.front().text);
            runs.push_back(std::move(run));
        }
    // First the error of the `listed`-th nearest network, then every network
    // within a tier's width of it.
    ForEachNetwork(values, [&](const Met& network) {
        for (Run& run : runs) {
            if (network.parts > std::size_t(run.maxParts)) continue;
            run.nearestErrors.push(Error(network.ohms, run.target));
            if (run.nearestErrors.size() > listed) run.nearestErrors.pop();
        }
    });
    ForEachNetwork(values, [&](const Met& network) {
        for (Run& run : runs) {
            if (network.parts > std::size_t(run.maxParts)) continue;
            const double error = Error(network.ohms, run.target);
            const double nth = run.nearestErrors.top();
            if (error > nth + 2 * kEqualErrorsWithin * (1 + nth)) continue;
            run.near.push_back({error, network.ohms, network.parts, network.total, KeyOf(network)});
        }
    });
    for (Run& run : runs) {
        SCOPED_TRACE(std::string(label) + " target " + std::to_string(run.target) + " parts " +
                     std::to_string(run.maxParts));
        const std::vector<Placed> expected = InTiers(std::move(run.near), run.target);
        ASSERT_EQ(run.found.size(), std::min(listed, expected.size()));
        for (std::size_t i = 0; i < run.found.size(); ++i) {
            const std::string key = KeyOf(TextReader(run.found[i].text).Read());
            const auto at = std::find_if(expected.begin(), expected.end(),
                                         [&](const Placed& p) { return p.key == key; });
            ASSERT_NE(at, expected.end())
                << "#" << i << " " << run.found[i].text << " is not among the nearest networks";
            EXPECT_EQ(at->tier, expected[i].tier) << "#" << i << " " << run.found[i].text;
            EXPECT_EQ(at->parts, expected[i].parts) << "#" << i << " " << run.found[i].text;
            EXPECT_NEAR(at->total, expected[i].total, expected[i].total * 1e-12)
                << "#" << i << " " << run.found[i].text;
        }
    }
}

std::vector<double> Decades(ESeries series, double from, double to) {
    std::vector<double> values;
    for (const double v : PairValues(series))
        if (v >= from && v < to) values.push_back(v);
    return values;
}

// Targets across and beyond what the values reach, and some that a network
// hits exactly (given as its value computed the header's way).
std::vector<double> TargetsFor(const std::vector<double>& values) {
    std::vector<double> targets = {1e-3, 1.5,  47.5,  333.33, 714.29, 1234.5,
                                   4700, 9999, 12345, 1e5,    2.5e5,  1e12};
    const double a = values[1], b = values[values.size() / 2], c = values.back();
    targets.push_back(a + 1 / (1 / b + 1 / c));
    targets.push_back(1 / (1 / a + 1 / (b + c)));
    targets.push_back(a + b + c + c);
    return targets;
}

TEST(BestNetworksBruteForce, E6OverTwoDecades) {
    const auto values = Decades(ESeries::E6, 100, 10e3);
    ASSERT_EQ(values.size(), 12u);
    ExpectAgreesWithBruteForce(values, TargetsFor(values), "E6");
}

TEST(BestNetworksBruteForce, E12OverTwoDecades) {
    const auto values = Decades(ESeries::E12, 1e3, 100e3);
    ASSERT_EQ(values.size(), 24u);
    ExpectAgreesWithBruteForce(values, TargetsFor(values), "E12");
}

// A drawer of parts as they come: odd values, one measured to five digits.
TEST(BestNetworksBruteForce, DrawerOfEightValues) {
    const std::vector<double> drawer = {4.7, 22, 100, 330, 1000, 4712.3, 6800, 100e3};
    ExpectAgreesWithBruteForce(drawer, TargetsFor(drawer), "drawer");
}

// Three values give few enough networks to ask for all of them: every one
// must be found, in order, however far from the target.
TEST(BestNetworksBruteForce, EveryNetworkOfThreeValues) {
    const std::vector<double> drawer = {1000, 2200, 4700};
    ExpectAgreesWithBruteForce(drawer, {1, 1500, 2200, 3333, 1e12}, "three values", 100000);
}

// ------------------------------------------------------------ the technician's order

// Every network of up to maxParts parts in the technician's order, from the
// brute force: exact errors as 0, tiers over all of them, those within a
// tenth of the tolerance first by parts, the others by error; then the list
// as the header has it, the best of each number of parts kept.
struct Ranked {
    double error;
    double ohms;
    std::size_t parts;
    double total;
    bool onTarget;
    std::size_t tier = 0;
};

std::vector<Ranked> TechnicianList(const std::vector<double>& values, double target, int maxParts,
                                   double tolerancePercent, std::size_t count) {
    std::vector<Ranked> all;
    ForEachNetwork(values, [&](const Met& network) {
        if (network.parts > std::size_t(maxParts)) return;
        double error = Error(network.ohms, target);
        if (error < 1e-12) error = 0;
        all.push_back(
            {error, network.ohms, network.parts, network.total, error <= tolerancePercent / 1000});
    });
    std::sort(all.begin(), all.end(),
              [](const Ranked& a, const Ranked& b) { return a.error < b.error; });
    for (std::size_t first = 0, tier = 0; first < all.size(); ++tier) {
        std::size_t end = first;
        while (end < all.size() &&
               all[end].error - all[first].error < TierWidth(all[first].ohms, target))
            all[end++].tier = tier;
        first = end;
    }
    std::sort(all.begin(), all.end(), [](const Ranked& a, const Ranked& b) {
        if (a.onTarget != b.onTarget) return a.onTarget;
        if (a.onTarget && a.parts != b.parts) return a.parts < b.parts;
        if (a.tier != b.tier) return a.tier < b.tier;
        if (a.parts != b.parts) return a.parts < b.parts;
        return a.total < b.total;
    });
    std::set<std::size_t> seenParts;
    std::vector<bool> best(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) best[i] = seenParts.insert(all[i].parts).second;
    const std::size_t others = count > seenParts.size() ? count - seenParts.size() : 0;
    std::vector<Ranked> list;
    for (std::size_t i = 0, taken = 0; i < all.size(); ++i)
        if (best[i] || taken++ < others) list.push_back(all[i]);
    return list;
}

// As ExpectConsistent, but for an exact network's error of 0.
void ExpectTechnicianConsistent(const Network& n, double target) {
    const Tree tree = TextReader(n.text).Read();
    EXPECT_EQ(tree.leaves, n.parts) << n.text;
    EXPECT_EQ(tree.ohms, n.ohms) << n.text;
    const double raw = (n.ohms - target) / target;
    EXPECT_EQ(n.relativeError, std::abs(raw) < 1e-12 ? 0 : raw) << n.text;
}

// Place by place, a network of the same standing, number of parts and
// (within a tier's width) error as the brute force's list has there.
void ExpectTechnicianAgrees(const std::vector<double>& values, const char* label) {
    for (const double tolerance : {20.0, 1.0, 0.05})
        for (const double target : TargetsFor(values))
            for (int maxParts = 1; maxParts <= 4; ++maxParts) {
                SCOPED_TRACE(std::string(label) + " target " + std::to_string(target) + " parts " +
                             std::to_string(maxParts) + " tolerance " + std::to_string(tolerance));
                const auto found = TechnicianNetworks(target, values, maxParts, 12, tolerance);
                const auto expected = TechnicianList(values, target, maxParts, tolerance, 12);
                ASSERT_EQ(found.size(), expected.size());
                std::set<std::string> texts;
                for (std::size_t i = 0; i < found.size(); ++i) {
                    const Network& n = found[i];
                    EXPECT_TRUE(texts.insert(n.text).second) << "twice: " << n.text;
                    ExpectTechnicianConsistent(n, target);
                    const Ranked& e = expected[i];
                    EXPECT_EQ(n.parts.size(), e.parts) << "#" << i << " " << n.text;
                    EXPECT_EQ(std::abs(n.relativeError) <= tolerance / 1000, e.onTarget)
                        << "#" << i << " " << n.text;
                    EXPECT_NEAR(std::abs(n.relativeError), e.error, 2 * TierWidth(e.ohms, target))
                        << "#" << i << " " << n.text;
                }
            }
}

TEST(TechnicianNetworks, AgreesWithBruteForce) {
    ExpectTechnicianAgrees(Decades(ESeries::E6, 100, 10e3), "E6");
    ExpectTechnicianAgrees({4.7, 22, 100, 330, 1000, 4712.3, 6800, 100e3}, "drawer");
}

// The cases a technician meets, from the finder's own values: the simpler
// network on target first, and an exact one exact.
struct TechnicianCase {
    const char* label;
    ESeries series;
    double target;
    int maxParts;
    const char* first;   // the list's first network
    const char* listed;  // and one it must hold
    bool listedExact;    // whether that one is exact (an error of 0)
};

TEST(TechnicianNetworks, SimplerOnTargetFirst) {
    const TechnicianCase cases[] = {
        // Twelve three-part networks at 10^-7 lie nearer than 750 ∥ 15k at
        // -6 * 10^-6, which is on target for parts of 5 %.
        {"R1 714.29 from E24", ESeries::E24, 714.29, 3, "750 \u2225 15k", "750 \u2225 15k", false},
        // 1.13m + 8.87m computes to a few parts in 10^15 off 10 milliohms.
        {"10 milliohms from E96", ESeries::E96, 0.01, 2, "10m", "1.13m + 8.87m", true},
        {"one part exact", ESeries::E24, 4700, 4, "4.7k", "4.7k", true},
    };
    for (const TechnicianCase& c : cases) {
        SCOPED_TRACE(c.label);
        NetworkSearch search{c.series, {}, c.maxParts, 12, NetworkOrder::Technician};
        const auto found =
            FindNetworks(ReadField(std::to_string(c.target), kFullStopFormat), search).networks;
        ASSERT_FALSE(found.empty());
        const std::string first = c.first, listed = c.listed;
        EXPECT_EQ(found.front().text, first);
        const auto at = std::find_if(found.begin(), found.end(),
                                     [&](const Network& n) { return n.text == listed; });
        ASSERT_NE(at, found.end()) << listed;
        EXPECT_EQ(at->relativeError == 0, c.listedExact) << at->relativeError;
        // Every number of parts up to the most has its best in the list.
        for (int parts = 1; parts <= c.maxParts; ++parts)
            EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const Network& n) {
                return n.parts.size() == std::size_t(parts);
            })) << parts;
        // BestNetworks keeps its error as computed.
        if (c.listedExact && at->parts.size() > 1) {
            const auto byError = FindNetworks(ReadField(std::to_string(c.target), kFullStopFormat),
                                              {c.series, {}, c.maxParts, 12})
                                     .networks;
            const auto same = std::find_if(byError.begin(), byError.end(),
                                           [&](const Network& n) { return n.text == listed; });
            ASSERT_NE(same, byError.end());
            EXPECT_EQ(same->relativeError, (same->ohms - c.target) / c.target);
        }
    }
}

double TotalOf(const Network& network) {
    double total = 0;
    for (const double p : network.parts) total += p;
    return total;
}

// A series' one table of two-part networks, read at the scale of each
// target's values, gives what a table of those values alone gives: in
// every decade, at the ends of the range, in either order.
TEST(FindNetworks, OneTableServesEveryDecadeOfASeries) {
    for (const ESeries series : {ESeries::E12, ESeries::E24, ESeries::E48, ESeries::E96})
        for (const double target : {1.2e-3, 0.01, 0.4711, 714.29, 33333.0, 3.3e5, 56400.45, 9.9e11})
            for (int maxParts = 3; maxParts <= 4; ++maxParts)
                for (const NetworkOrder order : {NetworkOrder::ByError, NetworkOrder::Technician}) {
                    SCOPED_TRACE(std::string(SeriesName(series)) + " " + std::to_string(target) +
                                 " parts " + std::to_string(maxParts) +
                                 (order == NetworkOrder::ByError ? " by error" : " technician"));
                    NetworkSearch search{series, {}, maxParts, 12, order};
                    const auto found =
                        FindNetworks(ReadField(std::to_string(target), kFullStopFormat), search);
                    const double t = found.target;
                    const auto values = SeriesValuesAround(series, t);
                    // A table of the window's own values, apart from the series'.
                    const auto alone =
                        order == NetworkOrder::ByError
                            ? BestNetworks(t, values, maxParts, 12, TablePlace::Other)
                            : TechnicianNetworks(t, values, maxParts, 12,
                                                 SeriesTolerancePercent(series), TablePlace::Other);
                    ASSERT_EQ(found.networks.size(), alone.size());
                    for (std::size_t i = 0; i < alone.size(); ++i) {
                        const Network &a = found.networks[i], &b = alone[i];
                        if (order == NetworkOrder::ByError) {
                            EXPECT_EQ(a.text, b.text) << i;
                            EXPECT_EQ(a.ohms, b.ohms) << i;
                            EXPECT_EQ(a.relativeError, b.relativeError) << i;
                            continue;
                        }
                        // The technician's order keeps the first found of
                        // networks alike in error, parts and total: the
                        // tables may meet them in another order.
                        ExpectTechnicianConsistent(a, t);
                        EXPECT_EQ(a.parts.size(), b.parts.size()) << i << " " << a.text;
                        EXPECT_NEAR(std::abs(a.relativeError), std::abs(b.relativeError),
                                    2 * TierWidth(b.ohms, t))
                            << i << " " << a.text << " for " << b.text;
                        EXPECT_NEAR(TotalOf(a), TotalOf(b), 1e-12 * TotalOf(b)) << i;
                    }
                }
}

// Each series of the table keeps its two-part networks apart from every
// other series, from the drawer's and from other values'.
TEST(FindNetworks, EverySeriesKeepsItsTableInAPlaceOfItsOwn) {
    std::vector<std::size_t> places{std::size_t(TablePlace::Other),
                                    std::size_t(TablePlace::Drawer)};
    for (const SeriesRow& row : kSeriesTable) {
        const std::size_t place = std::size_t(SeriesTablePlace(row.series));
        EXPECT_LT(place, kTablePlaces) << row.name;
        EXPECT_EQ(std::count(places.begin(), places.end(), place), 0) << row.name;
        places.push_back(place);
    }
}

// Searches on several threads at once, as the finders of several windows
// run them: each series' table and the drawer's are shared or replaced
// while others read theirs, and every answer is the one a search alone
// gives.
TEST(FindNetworks, SearchesOnManyThreadsAtOnce) {
    struct Ask {
        NetworkSearch search;
        const char* field;
    };
    const std::vector<Ask> asks = {
        {{ESeries::E24, {}, 4, 12, NetworkOrder::Technician}, "714.29"},
        {{ESeries::E96, {}, 4, 12, NetworkOrder::ByError}, "33333"},
        {{ESeries::E24, {}, 3, 12, NetworkOrder::ByError}, "0.047"},
        {{std::nullopt, {100, 220, 470, 1000, 2200}, 4, 12, NetworkOrder::Technician}, "714.29"},
        {{std::nullopt, {150, 330, 680, 1500}, 4, 12, NetworkOrder::ByError}, "1234"},
    };
    std::vector<std::vector<std::string>> alone;
    const auto textsOf = [](const NetworkAnswer& answer) {
        std::vector<std::string> texts;
        for (const Network& n : answer.networks) texts.push_back(n.text);
        return texts;
    };
    for (const Ask& ask : asks)
        alone.push_back(textsOf(FindNetworks(ReadField(ask.field, kFullStopFormat), ask.search)));
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (std::size_t t = 0; t < wrong.size(); ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 10; ++round)
                for (std::size_t i = 0; i < asks.size(); ++i) {
                    const std::size_t k = (i + t + std::size_t(round)) % asks.size();
                    if (textsOf(FindNetworks(ReadField(asks[k].field, kFullStopFormat),
                                             asks[k].search)) != alone[k])
                        ++wrong[t];
                }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong, std::vector<int>(wrong.size(), 0));
}

// ------------------------------------------------------------ texts

struct TextCase {
    std::vector<double> values;
    double target;  // the network's value, computed the header's way
    const char* text;
    std::vector<double> parts;
};

// The one network a target names is found first and written in its form:
// chains flattened, parts before groups, a group member in parentheses.
TEST(NetworkText, WrittenForm) {
    const double k1 = 1000, k22 = 2200, k47 = 4700, k10 = 10e3;
    const auto par = [](std::initializer_list<double> ms) {
        double sum = 0;
        for (const double m : ms) sum += 1 / m;
        return 1 / sum;
    };
    const TextCase cases[] = {
        {{k1, k22, k47}, k1 + k22 + k47, "1k + 2.2k + 4.7k", {k1, k22, k47}},
        {{k47, k1, k22}, par({k1, k22, k47}), "1k ∥ 2.2k ∥ 4.7k", {k1, k22, k47}},
        {{k1, k22, k47}, k47 + par({k1, k22}), "4.7k + (1k ∥ 2.2k)", {k47, k1, k22}},
        {{k1, k22, k47}, par({k1, k22 + k47}), "1k ∥ (2.2k + 4.7k)", {k1, k22, k47}},
        {{k1}, k1 + k1, "1k + 1k", {k1, k1}},
        {{k1, k22, k47, k10},
         k1 + k22 + par({k47, k10}),
         "1k + 2.2k + (4.7k ∥ 10k)",
         {k1, k22, k47, k10}},
        {{k1, k22, k47, k10},
         par({k1, k22, k47 + k10}),
         "1k ∥ 2.2k ∥ (4.7k + 10k)",
         {k1, k22, k47, k10}},
        {{k1, k22, k47, k10},
         k1 + par({k22, k47, k10}),
         "1k + (2.2k ∥ 4.7k ∥ 10k)",
         {k1, k22, k47, k10}},
        {{k1, k22, k47, k10},
         k1 + par({k22, k47 + k10}),
         "1k + (2.2k ∥ (4.7k + 10k))",
         {k1, k22, k47, k10}},
        {{k1, k22, k47, k10},
         par({k1, k22 + par({k47, k10})}),
         "1k ∥ (2.2k + (4.7k ∥ 10k))",
         {k1, k22, k47, k10}},
        {{k1, k22, k47, k10},
         par({k1 + k22, k47 + k10}),
         "(1k + 2.2k) ∥ (4.7k + 10k)",
         {k1, k22, k47, k10}},
        // Groups of one size go by value, not by their first part.
        {{470, k1, 100e3},
         par({470, 100e3}) + par({k1, k1}),
         "(470 ∥ 100k) + (1k ∥ 1k)",
         {470, 100e3, k1, k1}},
        {{0.47, 2.2e6}, par({0.47, 2.2e6}), "470m ∥ 2.2M", {0.47, 2.2e6}},
        {{4712.3, 1e9}, 4712.3 + 1e9, "4.7123k + 1G", {4712.3, 1e9}},
    };
    for (const TextCase& c : cases) {
        const auto found = BestNetworks(c.target, c.values, 4, 1);
        ASSERT_EQ(found.size(), 1u) << c.text;
        EXPECT_EQ(found[0].text, c.text);
        EXPECT_EQ(found[0].parts, c.parts) << c.text;
        EXPECT_EQ(found[0].ohms, c.target) << c.text;
        EXPECT_EQ(found[0].relativeError, 0) << c.text;
    }
}

// ------------------------------------------------------------ ranking

// Equal errors, to the last bit or not: fewer parts first, then the lower
// total, whichever way the roundings fall.
TEST(BestNetworks, EqualErrorsGoToFewerPartsThenLowerTotal) {
    const std::vector<double> values = {500, 1500, 3000};
    for (const double target : {1000.0, std::nextafter(1000.0, 0.0), std::nextafter(1000.0, 2e3)}) {
        const auto found = BestNetworks(target, values, 3, 4);
        ASSERT_EQ(found.size(), 4u);
        EXPECT_EQ(found[0].text, "500 + 500") << target;
        EXPECT_EQ(found[1].text, "1.5k ∥ 3k") << target;
        // Three parts come after both, the lower total first.
        EXPECT_EQ(found[2].text, "1.5k ∥ (1.5k + 1.5k)") << target;
        EXPECT_EQ(found[3].text, "3k ∥ 3k ∥ 3k") << target;
        for (const Network& n : found) EXPECT_NEAR(n.relativeError, 0, 1e-15) << n.text;
    }
    const std::vector<double> one = {1000};
    const auto all = BestNetworks(1000, one, 2, 10);  // fewer networks than asked for
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].text, "1k");
    EXPECT_EQ(all[1].text, "1k ∥ 1k");
    EXPECT_EQ(all[2].text, "1k + 1k");
}

// Errors a little over a part in 10^9 apart in all, each within it of the
// next: the nearest opens the tier, so the farthest cannot come first by a
// lower total, as it would when comparing two at a time.
TEST(BestNetworks, CloseErrorsFormTiersFromTheNearest) {
    const std::vector<double> values = {1000, 999.9999994, 999.9999988};
    const auto found = BestNetworks(1000, values, 1, 3);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].ohms, 999.9999994);  // the tier of 1000, by the lower total
    EXPECT_EQ(found[1].ohms, 1000);
    EXPECT_EQ(found[2].ohms, 999.9999988);  // the next tier
}

// A target far above every network: the nearest come first, not the
// smallest, though all their errors lie within 10^-8 of -1.
TEST(BestNetworks, FarTargetIsApproachedByTheNearest) {
    const auto values = Decades(ESeries::E6, 100, 10e3);
    const auto found = BestNetworks(1e12, values, 4, 3);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].text, "6.8k + 6.8k + 6.8k + 6.8k");
    EXPECT_EQ(found[1].text, "4.7k + 6.8k + 6.8k + 6.8k");
    EXPECT_EQ(found[2].text, "3.3k + 6.8k + 6.8k + 6.8k");
}

// Beyond the reach of brute force: more parts allowed never give a worse
// first network, and every listed network is what it says.
TEST(BestNetworks, MorePartsNeverWorseOnWholeSeries) {
    for (const ESeries series : {ESeries::E24, ESeries::E96}) {
        const auto values = PairValues(series);
        for (const double target : {0.5, 714.29, 3.3e3, 47123.4, 2.7e6}) {
            std::optional<Network> previous;
            for (int maxParts = 1; maxParts <= 4; ++maxParts) {
                const auto found = BestNetworks(target, values, maxParts, 8);
                ASSERT_EQ(found.size(), 8u);
                ExpectTieredAndDistinct(found, target);
                for (const Network& n : found) ExpectConsistent(n, target, values, maxParts);
                if (previous) {
                    EXPECT_LT(Error(found.front().ohms, target),
                              Error(previous->ohms, target) +
                                  TierWidth(previous->ohms, target) * 1.000001)
                        << SeriesName(series) << " " << target << ": " << previous->text
                        << " before " << found.front().text;
                }
                previous = found.front();
            }
        }
    }
}

TEST(BestNetworks, DuplicatesAndOrderOfValuesChangeNothing) {
    const auto values = Decades(ESeries::E12, 100, 10e3);
    std::vector<double> shuffled;
    for (std::size_t i = values.size(); i-- > 0;) shuffled.insert(shuffled.end(), 3, values[i]);
    for (const double target : {333.33, 4711.0}) {
        const auto a = BestNetworks(target, values, 4, 10);
        const auto b = BestNetworks(target, shuffled, 4, 10);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].text, b[i].text);
    }
}

// ------------------------------------------------------------ refusals

struct RefusalCase {
    const char* label;
    double target;
    std::vector<double> values;
    int maxParts;
    std::optional<NetworkRefusal> reason;
};

TEST(BestNetworks, RefusesWhatNoResistorIs) {
    const std::vector<double> good = {100, 1000};
    std::vector<double> tooMany;
    for (std::size_t i = 0; i <= kMostNetworkValues; ++i) tooMany.push_back(1 + double(i));
    const std::vector<double> atTheLimit(tooMany.begin(), tooMany.end() - 1);
    // Three or four parts hold every two-part network in memory at once.
    const std::size_t most = MostNetworkValues(3);
    ASSERT_LT(most, kMostNetworkValues);
    const std::vector<double> tooManyForMore(tooMany.begin(),
                                             tooMany.begin() + std::ptrdiff_t(most + 1));
    const std::vector<double> atTheLimitForMore(tooMany.begin(),
                                                tooMany.begin() + std::ptrdiff_t(most));
    using enum NetworkRefusal;
    const RefusalCase cases[] = {
        {"NaN target", kNaN, good, 4, TargetOutOfRange},
        {"infinite target", kInfinity, good, 4, TargetOutOfRange},
        {"zero target", 0, good, 4, TargetOutOfRange},
        {"negative target", -1000, good, 4, TargetOutOfRange},
        {"below a milliohm", 0.99e-3, good, 4, TargetOutOfRange},
        {"above a teraohm", 1.01e12, good, 4, TargetOutOfRange},
        {"no values", 1000, {}, 4, NoValues},
        {"a NaN value", 1000, {100, kNaN}, 4, ValueOutOfRange},
        {"an infinite value", 1000, {kInfinity, 100}, 4, ValueOutOfRange},
        {"a zero value", 1000, {100, 0}, 4, ValueOutOfRange},
        {"a negative value", 1000, {-100}, 4, ValueOutOfRange},
        {"a value above a teraohm", 1000, {100, 2e12}, 4, ValueOutOfRange},
        {"no parts", 1000, good, 0, PartsOutOfRange},
        {"five parts", 1000, good, 5, PartsOutOfRange},
        {"too many values", 1000, tooMany, 1, TooManyValues},
        {"too many values for three parts", 1000, tooManyForMore, 3, TooManyValues},
        {"too many values for four parts", 1000, tooManyForMore, 4, TooManyValues},
        {"as many values for two parts", 1000, tooManyForMore, 2, std::nullopt},
        {"values at the limit for four parts", 1000, atTheLimitForMore, 4, std::nullopt},
        // The ends of every range are accepted.
        {"a milliohm", 1e-3, {1e-3, 1e12}, 1, std::nullopt},
        {"a teraohm", 1e12, {1e-3, 1e12}, 4, std::nullopt},
        {"values at the limit", 1000, atTheLimit, 2, std::nullopt},
    };
    for (const RefusalCase& c : cases) {
        EXPECT_EQ(WhyNoNetworks(c.target, c.values, c.maxParts), c.reason) << c.label;
        EXPECT_EQ(BestNetworks(c.target, c.values, c.maxParts, 3).empty(), c.reason.has_value())
            << c.label;
    }
    EXPECT_TRUE(BestNetworks(1000, good, 4, 0).empty());  // none asked for
}

// What the window says of a drawer too large: how many values it has, and
// how many the chosen number of parts takes.
TEST(BestNetworks, TooManyValuesSaysHowMany) {
    for (int maxParts = 1; maxParts <= kMostNetworkParts; ++maxParts) {
        const std::string text = TooManyNetworkValuesText(2881, maxParts);
        EXPECT_NE(text.find("（2881 个）"), std::string::npos) << text;
        EXPECT_NE(text.find(std::to_string(MostNetworkValues(maxParts)) + " 个中挑选"),
                  std::string::npos)
            << text;
    }
    EXPECT_EQ(TooManyNetworkValuesText(3500, 2),
              "库存中不同阻值太多（3500 个），组合最多从 3000 个中挑选");
}

}  // namespace
}  // namespace ohmira
