// A way for tests to decide what rand_s hands out.
#pragma once

#include <functional>

namespace platform::kernel {

// Makes rand_s return source()'s values; an empty function restores the
// system's random source.
void SetRandomSourceForTesting(std::function<unsigned int()> source);

}  // namespace platform::kernel
