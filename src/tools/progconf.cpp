// progconf: writes the version file progconf.db that ships beside the programs.
//
//   progconf FILE FIRST SECOND THIRD
//
// The About box shows SECOND and THIRD, joined by a blank. The texts hold at most 6, 15 and 20
// characters of Latin-1.

#include "frame/core/ProgConf.h"

#include <QSaveFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fputs("usage: progconf FILE FIRST SECOND THIRD\n", stderr);
        return 2;
    }
    const tolvane::ProgConf conf{QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                 QString::fromLocal8Bit(argv[4])};
    const std::optional<QByteArray> bytes = tolvane::encodeProgConf(conf);
    if (!bytes) {
        std::fputs("progconf: the texts hold at most 6, 15 and 20 Latin-1 characters\n", stderr);
        return 1;
    }
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit()) {
        std::fprintf(stderr, "progconf: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
