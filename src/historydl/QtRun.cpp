#include "historydl/QtRun.h"

#include <QCoreApplication>

namespace morvalen::historydl {
namespace {

// Qt keeps references to these while its application object lives.
int argumentCount = 1;
char programName[] = "Quofeed";
char* arguments[] = {programName, nullptr};

}  // namespace

QtRun::QtRun() {
    if (QCoreApplication::instance() == nullptr)
        application_ = std::make_unique<QCoreApplication>(argumentCount, arguments);
}

QtRun::~QtRun() = default;

}  // namespace morvalen::historydl
