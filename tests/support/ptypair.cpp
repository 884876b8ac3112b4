/*
 * Opens a pseudo-terminal pair and gives the test byte-level access to the master side. Writes
 * loop until done, reads run on a non-blocking descriptor with a deadline, and after listen() each
 * batch of bytes arrives through a signal from the event loop. The master descriptor is atomic
 * because hangUp() is also called from the terminal simulator's thread.
 */
#include "ptypair.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace pdks::test {

PtyPair::PtyPair()
{
    char name[256] = {};
    int master = -1;
    // If openpty fails, both descriptors stay -1 and isValid() reports false.
    if (openpty(&master, &m_slave, name, nullptr, nullptr) != 0) {
        m_slave = -1;
        return;
    }
    m_master = master;
    m_slaveName = QString::fromLocal8Bit(name);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // The slave end in raw mode, as a serial line carries bytes unchanged.
    termios t;
    if (::tcgetattr(m_slave, &t) == 0) {
        cfmakeraw(&t);
        ::tcsetattr(m_slave, TCSANOW, &t);
    }
}

PtyPair::~PtyPair()
{
    delete m_notifier;
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

// Retries until every byte is written. A full buffer or a signal waits up to 100 ms for room; any
// other error returns false, possibly after part of the bytes went out.
bool PtyPair::send(const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                pollfd p{m_master, POLLOUT, 0};
                ::poll(&p, 1, 100);
                continue;
            }
            return false;
        }
        done += n;
    }
    return true;
}

QByteArray PtyPair::receiveAvailable()
{
    QByteArray out;
    char buf[4096];
    for (;;) {
        // The master is non-blocking, so once it is drained, read returns -1 and ends the loop.
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0)
            break;
        out.append(buf, n);
    }
    return out;
}

QByteArray PtyPair::receive(int count, int timeoutMs)
{
    QByteArray out;
    QElapsedTimer t;
    t.start();
    // Polls in 20 ms steps so the deadline is checked often. It may return more than `count`
    // bytes, or fewer when the time runs out.
    while (out.size() < count && t.elapsed() < timeoutMs) {
        pollfd p{m_master, POLLIN, 0};
        if (::poll(&p, 1, 20) > 0)
            out += receiveAvailable();
    }
    return out;
}

termios PtyPair::slaveSettings() const
{
    termios t{};
    ::tcgetattr(m_slave, &t);
    return t;
}

void PtyPair::hangUp()
{
    delete m_notifier;
    m_notifier = nullptr;
    // The exchange takes the descriptor and leaves -1 in one step, so it is closed only once and
    // isValid() turns false.
    const int fd = m_master.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

void PtyPair::listen()
{
    // A second call, or a call after hangUp(), does nothing.
    if (m_notifier || m_master < 0)
        return;
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read);
    // Each notification drains everything pending; an empty read emits nothing.
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        const QByteArray bytes = receiveAvailable();
        if (!bytes.isEmpty())
            emit received(bytes);
    });
}

} // namespace pdks::test
