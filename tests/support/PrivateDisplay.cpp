/*
 * Forks an Xvfb process, waits on a pipe for its display number and puts that in DISPLAY; the
 * destructor ends the process and reaps it. start() has to run before anything connects to a
 * display.
 */
#include "support/PrivateDisplay.h"

#include <QByteArray>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fenniq::test {

bool PrivateDisplay::start()
{
    // The server writes the number of the display it found free into this pipe, once it takes connections.
    int pipe[2];
    if (::pipe(pipe) != 0) {
        std::perror("pipe");
        return false;
    }
    m_server = fork();
    if (m_server == 0) {
        ::close(pipe[0]);
        prctl(PR_SET_PDEATHSIG, SIGTERM); // Also when the tests crash.
        const std::string fd = std::to_string(pipe[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char *>(nullptr));
        std::perror("Xvfb");
        _exit(127);
    }
    ::close(pipe[1]);
    QByteArray number;
    char read = 0;
    // Ends at the newline, or at end of file if the server dies first, which is seen only because
    // the parent has closed its own writing end.
    while (m_server > 0 && ::read(pipe[0], &read, 1) == 1 && read != '\n')
        number.append(read);
    ::close(pipe[0]);
    if (number.isEmpty()) {
        std::fputs("The X server for OpenGL did not start\n", stderr);
        return false;
    }
    qputenv("DISPLAY", ':' + number);
    return true;
}

PrivateDisplay::~PrivateDisplay()
{
    // After a failed fork this is -1, and kill(-1) would signal every process it may.
    if (m_server <= 0)
        return;
    kill(m_server, SIGTERM);
    waitpid(m_server, nullptr, 0);
}

} // namespace fenniq::test
