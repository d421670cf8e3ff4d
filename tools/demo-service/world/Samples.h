#pragma once

namespace fenniq::demo {

class World;

/// Fills an empty world with the sample authors, tags, videos and comments, the same on every start.
void addSamples(World &world);

} // namespace fenniq::demo
