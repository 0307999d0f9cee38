#pragma once
// Whether the system reports an internet connection; windows take it injected so tests can choose.
#include <memory>

namespace movalo {

class InternetStatus {
public:
    virtual ~InternetStatus() = default;
    virtual bool IsOnline() = 0;
};

// The system's network information: any connection counts; when the system cannot tell, it counts as
// online so that the web window can try.
std::shared_ptr<InternetStatus> SystemInternetStatus();

} // namespace movalo
