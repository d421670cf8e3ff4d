#include "demo-service/http/HttpServer.h"

#include "demo-service/http/SocketStream.h"

#include <zlib.h>

#include <array>
#include <future>
#include <list>
#include <set>

namespace fenniq::demo {
namespace {

// Relies on a future from std::async blocking in its destructor until its task has ended. Dropping
// a finished one costs nothing, while clearing the list in shutdown() waits for all that still
// run.
class ThreadPerTask final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override
    {
        // Only finished futures may go here: erasing a running one would hold up the accepting
        // thread until that connection ends.
        std::erase_if(m_tasks, [](const std::future<void> &running) {
            return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        m_tasks.push_back(std::async(std::launch::async, std::move(task)));
    }
    void shutdown() override { m_tasks.clear(); }

private:
    std::list<std::future<void>> m_tasks;
};

// Fills only what the library has parsed and leaves the host, handshake and decryption members at
// their defaults. When a name occurs twice, the later insertion replaces the earlier one, so a
// form field wins over a query parameter of the same name.
Received read(const httplib::Request &request)
{
    const auto text = &QString::fromStdString;
    Received received;
    received.method = text(request.method);
    received.path = text(request.path);
    received.body = QByteArray::fromStdString(request.body);
    for (const auto &[name, value] : request.headers)
        received.headers.insert(text(name).toLower(), text(value));
    for (const auto &[name, value] : request.params)
        received.parameters.insert(text(name), text(value));
    for (const auto &[name, part] : request.files) {
        // A multipart part without a file name is an ordinary form field.
        if (part.filename.empty())
            received.parameters.insert(text(name), text(part.content));
        else
            received.files.insert(text(name), QByteArray::fromStdString(part.content));
    }
    return received;
}

/// The text of an answer made on the fly: it starts as the service's would and never ends.
class MadeOnTheFly {
public:
    explicit MadeOnTheFly(qint64 size)
        : m_left(size)
    {
    }

    /// The next piece, empty at the end.
    std::string_view next()
    {
        static const std::string start = R"({"code":200,"message":"success","data":")";
        static const std::string filler(64 << 10, 'A');
        const std::string &piece = m_isStarted ? filler : start;
        m_isStarted = true;
        // The start is 40 bytes long, so a size of 100 gives 40 bytes of it, then 60 of filler,
        // then the empty piece that marks the end. A size below 40 cuts the start itself.
        const auto size = std::min<qint64>(m_left, qint64(piece.size()));
        m_left -= size;
        return {piece.data(), size_t(size)};
    }

private:
    qint64 m_left;
    bool m_isStarted = false;
};

/// The same text, gzip-compressed while it is sent.
class GzippedOnTheFly {
public:
    explicit GzippedOnTheFly(qint64 size)
        : m_text(size)
    {
        // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its
        // own.
        deflateInit2(&m_stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY);
    }
    ~GzippedOnTheFly() { deflateEnd(&m_stream); }
    GzippedOnTheFly(const GzippedOnTheFly &) = delete;
    GzippedOnTheFly &operator=(const GzippedOnTheFly &) = delete;

    /// The next compressed piece, empty at the end.
    std::string_view next()
    {
        m_stream.next_out = reinterpret_cast<Bytef *>(m_out.data());
        m_stream.avail_out = uInt(m_out.size());
        // Deflate can swallow much input before it puts anything out, so this goes on until there
        // is some output or the stream has ended. Returning an empty piece earlier would be taken
        // for the end of the body.
        while (m_stream.avail_out == m_out.size() && !m_isDone) {
            if (m_stream.avail_in == 0 && !m_isFinishing) {
                const std::string_view piece = m_text.next();
                // The empty last piece switches to Z_FINISH, which may need several calls to drain
                // what is left. No more text is asked for from then on.
                m_isFinishing = piece.empty();
                m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(piece.data()));
                m_stream.avail_in = uInt(piece.size());
            }
            // Z_OK means that there is more to come; Z_STREAM_END, like any error, ends the loop.
            m_isDone = deflate(&m_stream, m_isFinishing ? Z_FINISH : Z_NO_FLUSH) != Z_OK;
        }
        return {m_out.data(), m_out.size() - m_stream.avail_out};
    }

private:
    MadeOnTheFly m_text;
    z_stream m_stream{};
    std::array<char, 16 << 10> m_out{};
    bool m_isFinishing = false;
    bool m_isDone = false;
};

/// An answer made while it is sent, without a length.
template <typename Maker>
void writeMadeOnTheFly(qint64 size, const std::string &type, httplib::Response &response)
{
    // The provider is a copyable std::function that outlives this call, so the maker and its
    // progress are held by a shared pointer.
    const auto maker = std::make_shared<Maker>(size);
    response.set_chunked_content_provider(type, [maker](size_t, httplib::DataSink &sink) {
        const std::string_view piece = maker->next();
        if (piece.empty()) {
            sink.done();
            return true;
        }
        return sink.write(piece.data(), piece.size());
    });
}

// The first mode that is set wins: made on the fly, then byte by byte, then broken off, then the
// plain body. The envelope is not looked at, so it must have become the body before this.
void write(const Reply &reply, httplib::Response &response)
{
    if (reply.status != 200) // Left unset, the library chooses between 200 and 206.
        response.status = reply.status;
    if (reply.madeOnTheFly && reply.isGzipped) {
        response.set_header("Content-Encoding", "gzip");
        return writeMadeOnTheFly<GzippedOnTheFly>(*reply.madeOnTheFly, reply.contentType.toStdString(),
                                                  response);
    }
    if (reply.madeOnTheFly)
        return writeMadeOnTheFly<MadeOnTheFly>(*reply.madeOnTheFly, reply.contentType.toStdString(),
                                               response);
    if (reply.beforeEachByte) {
        // The library calls again with the next offset until the announced length is sent.
        // Returning false drops the connection. The reply is captured by value because this runs
        // after write() has returned.
        const auto provide = [reply](size_t offset, size_t, httplib::DataSink &sink) {
            return reply.beforeEachByte() && sink.write(reply.body.constData() + offset, 1);
        };
        response.set_content_provider(size_t(reply.body.size()), reply.contentType.toStdString(), provide);
        return;
    }
    if (!reply.breakAfter) {
        response.set_content(reply.body.toStdString(), reply.contentType.toStdString());
        return;
    }
    const auto provide = [reply](size_t offset, size_t length, httplib::DataSink &sink) {
        // With a body of 10 bytes and a break after 4, the first call sends 4 bytes; the second,
        // at offset 4, runs atBreak and sends the other 6 if it returns true. Otherwise the client
        // is left short of the announced length. A break at or beyond the body's end never runs
        // atBreak.
        const auto limit = size_t(*reply.breakAfter);
        if (offset < limit)
            length = std::min(length, limit - offset);
        else if (!reply.atBreak || !reply.atBreak())
            return false;
        const QByteArray part = reply.body.mid(qsizetype(offset), qsizetype(length));
        return !part.isEmpty() && sink.write(part.constData(), size_t(part.size()));
    };
    response.set_content_provider(size_t(reply.body.size()), reply.contentType.toStdString(), provide);
}

} // namespace

class HttpServer::Engine final : public httplib::Server {
public:
    Engine()
    {
        new_task_queue = [] { return new ThreadPerTask; };
        // Must precede the bind, since the library applies the options when it creates the socket.
        set_socket_options([](socket_t) {}); // The default would let two servers share a port.
        set_tcp_nodelay(true);
        m_port = bind_to_any_port("127.0.0.1");
        if (m_port < 0)
            throw std::runtime_error("no free port on the loopback interface");
        ::listen(svr_sock_, SOMAXCONN); // The library's backlog of 5 stalls a burst of pictures.
    }

    ~Engine() override
    {
        // Without start() there is no thread to stop, only the listening socket to close.
        if (!m_listener.joinable()) {
            ::close(svr_sock_);
            return;
        }
        while (!is_running()) // Before that, stop() does nothing.
            std::this_thread::yield();
        // Comes before the shutdowns below: stop() invalidates svr_sock_, so a connection that
        // registers too late for the loop finds that out before it reads a request.
        stop();
        {
            const std::lock_guard lock(m_mutex);
            for (const socket_t socket : m_connections)
                ::shutdown(socket, SHUT_RDWR);
        }
        // The listener ends only when its task queue has waited for every connection. A handler,
        // atBreak or beforeEachByte that is holding an answer back must therefore be released by
        // its owner first.
        m_listener.join();
    }

    int port() const { return m_port; }

    // May be called once, as assigning to a running std::thread ends the program. The handler is
    // copied and runs on several connection threads at once, so it must guard what it shares.
    void start(const HttpServer::Handler &handler)
    {
        const auto answer = [handler](const httplib::Request &request, httplib::Response &response) {
            write(handler(read(request)), response);
        };
        Get(".*", answer).Post(".*", answer);
        m_listener = std::thread([this] { listen_after_bind(); });
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        std::unique_lock lock(m_mutex);
        m_connections.insert(socket);
        lock.unlock();

        // A time-out of zero means none, which replaces those that the library sets on accepted
        // sockets.
        const timeval never{};
        for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
            ::setsockopt(socket, SOL_SOCKET, option, &never, sizeof never);
        // Without this header the library does not compress answers by itself, so bodies go out as
        // the Reply gives them.
        const auto uncompressed = [](httplib::Request &request) { request.headers.erase("Accept-Encoding"); };
        SocketStream stream(socket);
        bool closed = false;
        while (!closed && svr_sock_ != INVALID_SOCKET
               && process_request(stream, false, closed, uncompressed)) {
        }

        // Forgetting and closing the socket under one lock keeps the destructor from shutting down
        // a descriptor number that the system has already given to something else.
        lock.lock();
        m_connections.erase(socket);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return true;
    }

    int m_port = -1;
    std::thread m_listener;
    std::mutex m_mutex;
    std::set<socket_t> m_connections;
};

HttpServer::HttpServer()
    : m_engine(std::make_unique<Engine>())
{
}

// Defined here because Engine is incomplete in the header, where unique_ptr could not delete it.
HttpServer::~HttpServer() = default;

QString HttpServer::origin() const
{
    return QString("http://127.0.0.1:%1").arg(m_engine->port());
}

void HttpServer::start(const Handler &handler)
{
    m_engine->start(handler);
}

} // namespace fenniq::demo
