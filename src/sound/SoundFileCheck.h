#pragma once
// What the sound library must not be given: it reads a WAV file's chunks at their word (its reader divides by the
// sample size of a format chunk it may not have seen) and makes a streamed sound's buffer of one second of the
// file's sample rate times its channels before it reads a sample. Sound files are assets on disk, checked by no
// hash, so both are checked here before the library opens a file.

#include <QByteArray>
#include <QString>

namespace quarn::sound {

// The most channels and the highest sample rate a sound file may declare.
constexpr unsigned maximumSoundChannels = 8;
constexpr unsigned maximumSoundSampleRate = 384000;

// Empty when the library may open the bytes (bytes it cannot read at all it refuses by itself), otherwise what is
// wrong with them.
QString soundDataDefect(const QByteArray& bytes);
// The same for a file; a file that cannot be opened is the library's to refuse.
QString soundFileDefect(const QString& path);

} // namespace quarn::sound
