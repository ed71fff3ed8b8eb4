#include "app/StopSignals.h"

#include <csignal>

namespace forecourt {

namespace {

std::atomic<bool> stopSignalled{false};
std::atomic<int> firstSignal{0};

// Only lock-free atomics here: nothing else is safe in a signal handler.
void OnStopSignal(int signal) {
    int none = 0;
    firstSignal.compare_exchange_strong(none, signal);
    stopSignalled = true;
}

}  // namespace

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

const std::atomic<bool>& StopSignalled() { return stopSignalled; }

int StopSignalNumber() { return firstSignal; }

}  // namespace forecourt
