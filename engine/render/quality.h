#pragma once

#include <string>
#include <vector>

/// How much care drawing takes. The run starts at the highest level.
namespace dollhouse::Quality {

/// From the lowest level to the highest.
std::vector<std::string> Names();
int Level();
/// A level out of range counts as the nearest one.
void SetLevel(int level);

/// How many screen pixels one pixel of the light map spans.
int LightMapCoarseness();
/// The share of the designed particles that are emitted.
float ParticleShare();

}  // namespace dollhouse::Quality
