#include "foundation/ui/window/DescriptorWatch.h"

#include <QSocketNotifier>

#include "foundation/ui/native/Loop.h"
#include "foundation/ui/window/Application.h"

namespace morvalen {

struct DescriptorWatch::Source : QSocketNotifier {
    using QSocketNotifier::QSocketNotifier;
};

DescriptorWatch::DescriptorWatch(int descriptor, Readiness readiness, std::function<void()> callback) {
    ui::application();
    source_ =
        std::make_shared<Source>(descriptor, readiness == Readiness::Readable ? Source::Read : Source::Write);
    source_->setEnabled(false);
    QObject::connect(source_.get(), &Source::activated, [this, callback = std::move(callback)] {
        // The call is posted, so that it waits with the other messages and Qt's notifier is free to be
        // deleted.
        source_->setEnabled(false);
        ui::postCall([callback, weak = std::weak_ptr(source_)] {
            if (!weak.expired())
                callback();
        });
    });
}

DescriptorWatch::~DescriptorWatch() = default;

void DescriptorWatch::arm() {
    source_->setEnabled(true);
}

}  // namespace morvalen
