// Calls back from the message loop when a socket can be read or written.
#pragma once

#include <functional>
#include <memory>

namespace morvalen {

/// It must be destroyed before its descriptor is closed. The callback may destroy it.
class DescriptorWatch {
public:
    enum class Readiness { Readable, Writable };

    DescriptorWatch(int descriptor, Readiness readiness, std::function<void()> callback);
    DescriptorWatch(const DescriptorWatch&) = delete;
    DescriptorWatch& operator=(const DescriptorWatch&) = delete;
    ~DescriptorWatch();

    /// Asks for one call, as soon as the descriptor is ready.
    void arm();

private:
    struct Source;
    std::shared_ptr<Source> source_;
};

}  // namespace morvalen
