/*
 * Answers whether there is a connection from Qt's network information, whose backend is loaded
 * when the first question finds none.
 */
#include "core/InternetStatus.h"

#include <QNetworkInformation>

namespace movalo {

namespace {
class SystemStatus : public InternetStatus {
public:
    bool IsOnline() override
    {
        if (!QNetworkInformation::instance() && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return true;
        const auto r = QNetworkInformation::instance()->reachability();
        // Local, Site and Unknown count as online too; only a definite Disconnected says no.
        return r != QNetworkInformation::Reachability::Disconnected;
    }
};
} // namespace

std::shared_ptr<InternetStatus> SystemInternetStatus()
{
    return std::make_shared<SystemStatus>();
}

} // namespace movalo
