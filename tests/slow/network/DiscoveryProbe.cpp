// The network game's discovery and port forwarding as the host's and the join page use them,
// driven by a test script through the standard input and reporting each event as one line of
// the standard output:
//   brawl_discovery_probe publish PORT PROGRAM   announces a game on PORT
//       "published NAME" | "not-published WHY"; input lines "taken" and "free" set the seat
//   brawl_discovery_probe browse                 lists the games announced
//       "found ID|NAME|ADDRESS|PORT|PROTOCOL|PROGRAM|free or taken|ours or other" |
//       "lost ID" | "unavailable WHY"
//   brawl_discovery_probe forward PORT           asks the router to forward PORT
//       "opened ADDRESS PORT" | "refused WHY"
// The end of the standard input destroys the publisher, browser or forward (withdrawing the
// game, removing the forward), prints "ended" and ends the program.
#include "network/discovery/AvahiBrowser.h"
#include "network/discovery/AvahiPublisher.h"
#include "network/discovery/RouterForward.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

void Say(const std::string& line)
{
    std::cout << line << std::endl;
}

class Reporter final : public brawl::PublisherEvents,
                       public brawl::BrowserEvents,
                       public brawl::ForwardEvents {
public:
    void Published(const std::string& name) override { Say("published " + name); }
    void NotPublished(const std::string& why) override { Say("not-published " + why); }

    void GameFound(const brawl::FoundGame& game) override
    {
        Say("found " + std::to_string(game.id) + '|' + game.name + '|' + game.address + '|' +
            std::to_string(game.port) + '|' + std::to_string(game.protocol) + '|' + game.program +
            '|' + (game.seatFree ? "free" : "taken") + '|' + (game.ours ? "ours" : "other"));
    }
    void GameLost(std::uint32_t id) override { Say("lost " + std::to_string(id)); }
    void Unavailable(const std::string& why) override { Say("unavailable " + why); }

    void Opened(const std::string& address, std::uint16_t port) override
    {
        Say("opened " + address + ' ' + std::to_string(port));
    }
    void Refused(const std::string& why) override { Say("refused " + why); }
};

std::uint16_t Port(const char* text)
{
    return static_cast<std::uint16_t>(std::stoul(text));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    Reporter reporter;
    std::unique_ptr<brawl::GamePublisher> publisher;
    std::unique_ptr<brawl::GameBrowser> browser;
    std::unique_ptr<brawl::PortForward> forward;
    if (mode == "publish" && argc == 4)
        publisher = brawl::AvahiPublisher::Make(reporter, Port(argv[2]), argv[3]);
    else if (mode == "browse" && argc == 2)
        browser = brawl::AvahiBrowser::Make(reporter);
    else if (mode == "forward" && argc == 3)
        forward = brawl::RouterForward::Make(reporter, Port(argv[2]));
    else {
        std::cerr << "usage: brawl_discovery_probe publish PORT PROGRAM | browse | forward PORT\n";
        return 2;
    }

    std::string pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char bytes[256];
        const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0) {
            input.setEnabled(false);
            publisher.reset();
            browser.reset();
            forward.reset();
            Say("ended");
            QCoreApplication::quit();
            return;
        }
        pending.append(bytes, static_cast<std::size_t>(count));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (publisher && (line == "taken" || line == "free"))
                publisher->SetSeatFree(line == "free");
        }
    });
    return QCoreApplication::exec();
}
