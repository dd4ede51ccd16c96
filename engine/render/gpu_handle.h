#pragma once

#include <memory>

namespace engine {

/// What the graphics device holds for a texture, mesh or shader. It is made on first use, so that nothing but drawing
/// needs a device.
using GpuHandle = std::shared_ptr<void>;

}  // namespace engine
