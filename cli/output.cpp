#include "output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

void writeOut(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (errno != EPIPE)
                std::fprintf(stderr, "write error: %s\n", std::strerror(errno));
            throw TOutputClosed{};
        }
        data += written;
        left -= written;
    }
}
