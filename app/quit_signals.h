// SIGTERM and SIGINT end the program like its close box: a self-pipe into the event loop.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tolvix {

// While installed, the two signals only write a byte into a socket pair; the event loop
// reads it and emits quitRequested(). One instance at a time.
class QuitSignals : public QObject {
    Q_OBJECT

  public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override; // restores the default handlers
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool Installed() const { return notifier_ != nullptr; }

  signals:
    void quitRequested();

  private:
    void OnReadable();

    int fds_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace tolvix
