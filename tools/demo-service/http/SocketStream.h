/*
 * Lets the HTTP library read and write a connected socket through a buffer of its own. It does not
 * close the socket, which stays with the code that passed it in.
 */
#pragma once

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>

namespace fenniq::demo {

/// A buffered, blocking socket without time-outs: shutting the socket down is what ends a wait.
class SocketStream final : public httplib::Stream {
public:
    explicit SocketStream(socket_t socket)
        : m_socket(socket)
    {
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string &, int &) const override {}
    void get_local_ip_and_port(std::string &, int &) const override {}
    socket_t socket() const override { return m_socket; }

    ssize_t read(char *into, size_t size) override
    {
        // The socket is read only when the buffer is used up, so a call may return fewer bytes
        // than asked for but never waits while some are left.
        if (m_next == m_end) {
            const ssize_t received =
                TEMP_FAILURE_RETRY(::recv(m_socket, m_buffer.data(), m_buffer.size(), 0));
            // Zero means that the connection was shut down, a negative value that it failed; the
            // buffer stays empty.
            if (received <= 0)
                return received;
            m_next = 0;
            m_end = size_t(received);
        }
        const size_t count = std::min(size, m_end - m_next);
        std::copy_n(m_buffer.data() + m_next, count, into);
        m_next += count;
        return ssize_t(count);
    }

    ssize_t write(const char *from, size_t size) override
    {
        // MSG_NOSIGNAL turns a closed connection into an error result instead of a SIGPIPE that
        // would end the process. Fewer bytes than given may be sent.
        return TEMP_FAILURE_RETRY(::send(m_socket, from, size, MSG_NOSIGNAL));
    }

private:
    socket_t m_socket;
    std::array<char, 16384> m_buffer{};
    size_t m_next = 0;
    size_t m_end = 0;
};

} // namespace fenniq::demo
