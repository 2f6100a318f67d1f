// Only here so that the precompiled header has a target to be built for.
