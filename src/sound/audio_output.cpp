#include "audio_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace crumbleton::sound {

namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * static_cast<int>(sizeof(std::int16_t));
constexpr int FramesIn(int ms) { return kSampleRate * ms / 1000; }

// The device's buffer, kept full while anything sounds: a new sound waits behind
// at most this much, under a frame tick (16 ms). (A sound server starts a stream
// again after an underrun only once its buffer is full.)
constexpr int kBufferMs = 12;
// How often the mixer tops up the fill while something sounds.
constexpr int kFeedMs = 4;
// How long a drained stream may take to report its buffer empty before it is suspended anyway.
constexpr int kDrainMs = 200;

// Qt's sound server client says in a warning that it found no server; here that is
// no error, just a game without sound. Every other message goes on as before.
QtMessageHandler previousHandler = nullptr;

void QuietAboutNoServer(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("PulseAudioService:"))) return;
    if (previousHandler != nullptr) previousHandler(type, context, message);
}

void InstallQuietHandler() {
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(QuietAboutNoServer);
        return true;
    }();
    (void)installed;
}

}  // namespace

class AudioWorker : public QObject {
public:
    explicit AudioWorker(AudioOutput& output) : output_(output) {
        // A child, so that it moves to the audio thread with the worker.
        feed_.setParent(this);
        feed_.setTimerType(Qt::PreciseTimer);
        feed_.setInterval(kFeedMs);
        connect(&feed_, &QTimer::timeout, this, &AudioWorker::feed);
    }

    void openDevice() {
        QAudioFormat format;
        format.setSampleRate(kSampleRate);
        format.setChannelCount(kChannels);
        format.setSampleFormat(QAudioFormat::Int16);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(format)) return;
        sink_ = new QAudioSink(device, format, this);
        sink_->setBufferSize(FramesIn(kBufferMs) * kBytesPerFrame);
        io_ = sink_->start();
        if (io_ == nullptr || sink_->error() != QAudio::NoError) {
            delete sink_;
            sink_ = nullptr;
            io_ = nullptr;
            return;
        }
        sink_->suspend();
        suspended_ = true;
        output_.open_ = true;
        // Whatever was asked for while the device opened.
        wake();
    }

    // Takes what the GUI thread handed over and plays it from now.
    void wake() {
        output_.wakePending_ = false;
        {
            std::lock_guard guard(output_.lock_);
            AudioOutput::Handover& h = output_.handover_;
            for (std::size_t i = 0; i < h.count; ++i) mixer_.add(std::exchange(h.voices[i], {}));
            h.count = 0;
            if (h.cueChanged) mixer_.setCue(std::move(h.cue));
            h.cueChanged = false;
        }
        if (sink_ == nullptr || mixer_.silent()) return;
        if (suspended_) {
            sink_->resume();
            suspended_ = false;
        }
        drainingMs_ = 0;
        feed();
        if (!feed_.isActive()) feed_.start();
    }

    void feed() {
        if (sink_ == nullptr || suspended_) return;
        const int queued = std::max(0, static_cast<int>(sink_->bufferSize() - sink_->bytesFree()));
        const int wanted = static_cast<int>(sink_->bytesFree());
        if (!mixer_.silent() && wanted >= kBytesPerFrame) {
            const std::size_t frames = static_cast<std::size_t>(wanted / kBytesPerFrame);
            samples_.resize(frames * kChannels);
            mixer_.render(samples_);
            const qint64 written = io_->write(reinterpret_cast<const char*>(samples_.data()),
                                              static_cast<qint64>(frames) * kBytesPerFrame);
            if (written > 0) output_.framesWritten_ += static_cast<std::uint64_t>(written / kBytesPerFrame);
        }
        if (!mixer_.silent()) return;
        // Suspended only once the device has played out what it holds, so that the
        // next sound does not wait behind an old one's end.
        drainingMs_ += kFeedMs;
        if (queued > 0 && drainingMs_ < kDrainMs) return;
        feed_.stop();
        sink_->suspend();
        suspended_ = true;
    }

    void close() {
        feed_.stop();
        if (sink_ != nullptr) sink_->stop();
    }

private:
    AudioOutput& output_;
    Mixer mixer_;
    QAudioSink* sink_ = nullptr;
    QIODevice* io_ = nullptr;
    QTimer feed_;
    bool suspended_ = false;
    int drainingMs_ = 0;
    std::vector<std::int16_t> samples_;
};

AudioOutput::AudioOutput() {
    InstallQuietHandler();
    thread_.setObjectName("audio");
    worker_ = new AudioWorker(*this);
    worker_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
    // The device opens off the GUI thread: the first paint never waits for it.
    QMetaObject::invokeMethod(
        worker_, [w = worker_] { w->openDevice(); }, Qt::QueuedConnection);
}

AudioOutput::~AudioOutput() {
    QMetaObject::invokeMethod(
        worker_, [w = worker_] { w->close(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void AudioOutput::play(const Voice& voice) {
    {
        std::lock_guard guard(lock_);
        if (handover_.count == handover_.voices.size()) return;
        handover_.voices[handover_.count++] = voice;
    }
    wakeWorker();
}

void AudioOutput::setCue(std::shared_ptr<Cue> cue) {
    {
        std::lock_guard guard(lock_);
        handover_.cue = std::move(cue);
        handover_.cueChanged = true;
    }
    wakeWorker();
}

void AudioOutput::wakeWorker() {
    if (wakePending_.exchange(true)) return;
    QMetaObject::invokeMethod(
        worker_, [w = worker_] { w->wake(); }, Qt::QueuedConnection);
}

}  // namespace crumbleton::sound
