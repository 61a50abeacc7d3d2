// remindersound: writes reminder.wav, the sound the scheduler plays for a reminder whose session
// names no sound file of its own: two soft tones, 16-bit mono PCM.
//
//   remindersound FILE

#include <QSaveFile>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int SampleRate = 22050;

void append16(QByteArray &bytes, quint16 value)
{
    char little[2];
    qToLittleEndian(value, little);
    bytes.append(little, 2);
}

void append32(QByteArray &bytes, quint32 value)
{
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

// A tone that fades in and out over its length, so that it starts and ends without a click.
void appendTone(QByteArray &samples, double frequency, double seconds)
{
    const int count = int(seconds * SampleRate);
    for (int i = 0; i < count; ++i) {
        const double envelope = std::sin(std::numbers::pi * i / count);
        const double value =
            0.4 * envelope * std::sin(2 * std::numbers::pi * frequency * i / SampleRate);
        append16(samples, quint16(qint16(value * 32767)));
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: remindersound FILE\n", stderr);
        return 2;
    }
    QByteArray samples;
    appendTone(samples, 880, 0.25);
    appendTone(samples, 660, 0.35);

    QByteArray wave("RIFF");
    append32(wave, quint32(36 + samples.size()));
    wave.append("WAVEfmt ");
    append32(wave, 16);             // the format chunk's size
    append16(wave, 1);              // PCM
    append16(wave, 1);              // mono
    append32(wave, SampleRate);
    append32(wave, SampleRate * 2); // bytes a second
    append16(wave, 2);              // bytes a sample
    append16(wave, 16);             // bits a sample
    wave.append("data");
    append32(wave, quint32(samples.size()));
    wave.append(samples);

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(wave) != wave.size() || !file.commit()) {
        std::fprintf(stderr, "remindersound: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
