/*
 * Holds the chosen quality level for the run and looks up its settings in a table. SetLevel clamps
 * what it stores, which lets the lookups index the table without a check.
 */
#include "engine/render/quality.h"

#include <algorithm>

#include "engine/core/run_local.h"

namespace dollhouse {
namespace {

struct QualityLevel {
    const char* name;
    int lightMapCoarseness;
    float particleShare;
};

// A row's position is its level, so the rows must stay in rising order. Highest follows the
// table's length, and a row added at the end would become the starting level.
constexpr QualityLevel Levels[] = {{"Low", 16, 0.35f}, {"Medium", 8, 0.65f}, {"High", 4, 1}};
constexpr int Highest = std::size(Levels) - 1;

struct Chosen {
    int level = Highest;
};

constinit RunLocal<Chosen> chosen;

}  // namespace

std::vector<std::string> Quality::Names() {
    std::vector<std::string> names;
    for (const QualityLevel& level : Levels) names.emplace_back(level.name);
    return names;
}

int Quality::Level() {
    return chosen->level;
}
void Quality::SetLevel(int level) {
    chosen->level = std::clamp(level, 0, Highest);
}
int Quality::LightMapCoarseness() {
    return Levels[Level()].lightMapCoarseness;
}
float Quality::ParticleShare() {
    return Levels[Level()].particleShare;
}

}  // namespace dollhouse
