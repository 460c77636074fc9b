#include "core/data/Strings.h"
#include "server/ServiceHost.h"
#include "server/config/Shown.h"
#include "server/hub/Addresses.h"
#include "server/hub/HubReports.h"
#include "server/hub/Outbox.h"
#include "server/hub/PasswordHashers.h"
#include "server/storage/StoreCopy.h"

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <thread>

namespace Corvanta {
namespace {

/// Processes that hash passwords, one for each core up to this many: each hash holds 64 MB while it runs.
constexpr int kHashingProcesses = 8;

void ReadAddress(const std::string& address, Server::ServerSettings& settings) {
    const size_t colon = address.rfind(':');
    const auto port = colon == address.npos ? std::nullopt : Strings::TryParseInt(address.substr(colon + 1));
    if (!port || *port < 0 || *port > 65535 || colon == 0)
        throw CLI::ValidationError("--listen", "expected HOST:PORT");
    const bool isBracketed = address.starts_with('[') && address[colon - 1] == ']';
    settings.Host = isBracketed ? address.substr(1, colon - 2) : address.substr(0, colon);
    settings.Port = *port;
}

void ReadLeaderboardsMode(const std::string& text, Server::ServerSettings& settings) {
    const std::pair<std::string_view, Server::LeaderboardsMode> modes[] = {
        {"on", Server::LeaderboardsMode::On},
        {"off", Server::LeaderboardsMode::Off},
        {"hof-off", Server::LeaderboardsMode::HallOfFameOff},
    };
    const auto* mode = std::ranges::find(modes, Strings::ToLower(text),
                                         &std::pair<std::string_view, Server::LeaderboardsMode>::first);
    if (mode == std::end(modes))
        throw CLI::ValidationError("--leaderboards", "expected on, off or hof-off");
    settings.Leaderboards.Mode = mode->second;
}

void ReadSeasonStart(const std::string& text, Server::ServerSettings& settings) {
    const auto start = DateTime::TryParse(text);
    if (!start)
        throw CLI::ValidationError("--season-start", "expected a date such as 2025-01-06, or a time in UTC");
    settings.Leaderboards.SeasonStart = *start;
}

void PrepareProcess() {
    // A full disk is to fail a write, not to end the process; and every player holds a few sockets.
    std::signal(SIGXFSZ, SIG_IGN);
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

/// The store, for a command that only reads it; none if the data folder has no file.
std::optional<Server::StoreLocation> ExistingDatabase(const Server::ServerSettings& settings) {
    const auto location = Server::StoreLocation::Of(settings.Database, settings.DataFolder);
    if (location.IsPostgres() || exists(location.File))
        return location;
    std::fprintf(stderr, "corvanta-server: There is no database in %s\n", settings.DataFolder.c_str());
    return std::nullopt;
}

/// `--database`, and `CORVANTA_DATABASE`, for the server and each command that reads its store.
void AddDatabaseOption(CLI::App& app, Server::ServerSettings& settings) {
    app.add_option_function<std::string>(
           "--database",
           [&](const std::string& text) {
               try {
                   Server::StoreLocation::Of(text, settings.DataFolder);
               } catch (const std::invalid_argument& error) {
                   throw CLI::ValidationError("--database", error.what());
               }
               settings.Database = text;
           },
           "A PostgreSQL database that several servers share, as postgresql://USER:PASSWORD@HOST:PORT/NAME; "
           "with none, the SQLite file in the data folder")
        ->envname("CORVANTA_DATABASE");
}

/// Copies a household's file into an empty PostgreSQL database, and says what it copied.
int Copy(const Files::Path& from, const std::string& to) {
    const auto target = Server::StoreLocation::Of(to, from);
    if (!target.IsPostgres())
        throw CLI::ValidationError("--to", "expected a postgresql:// URL");
    for (const auto& table :
         Server::CopyStore(from / "server.sqlite", target, Server::ServiceHost::MakeTables))
        fmt::print("{0}: {1} rows\n", table.Name, table.Rows);
    fmt::print("copied {0} into {1}\n", (from / "server.sqlite").string(), target.Shown());
    return 0;
}

/// The outbox, oldest first, as `mail` prints it. With a folder, the attached files are written into it, each
/// under its own name; the copy of a later mail with the same name takes its place.
int PrintMail(const Server::ServerSettings& settings, const std::string& to,
              const Files::Path& attachmentsFolder) {
    const auto location = ExistingDatabase(settings);
    if (!location)
        return 1;
    // Any spelling that the hub takes finds the mails to its canonical form, as the hub would send them; a
    // recipient that an older server kept in another form is found as it is typed.
    const std::string canonical = Server::Addresses::Canonical(to);
    if (!to.empty() && canonical.empty()) {
        std::fprintf(stderr, "corvanta-server: --to %s: not an address that the hub takes\n",
                     Server::Shown(to).c_str());
        return 2;
    }
    Server::Database database(*location, {});
    if (!attachmentsFolder.empty())
        std::filesystem::create_directories(attachmentsFolder);
    Server::Outbox outbox(database, true);
    auto mails = outbox.List();
    if (!to.empty())
        std::erase_if(mails, [&](const Server::Mail& mail) {
            return mail.To != to && Server::Addresses::Canonical(mail.To) != canonical;
        });
    // Said, so that whoever waits for a code knows that none has come rather than that the command failed; on
    // the error stream, so that a script reading the mails still reads nothing.
    if (mails.empty())
        fmt::print(stderr, "{0}\n",
                   to.empty() ? "No mail in the outbox." : fmt::format("No mail to {0} in the outbox.", to));
    for (bool isFirst = true; const auto& mail : mails) {
        fmt::print("{0}To: {1}\n", isFirst ? "" : "\n", mail.To);
        if (!mail.ReplyTo.empty())
            fmt::print("Reply-To: {0}\n", mail.ReplyTo);
        fmt::print("Subject: {0}\n", mail.Subject);
        for (const auto& attachment : mail.Attachments) {
            fmt::print("Attachment: {0} ({1} bytes)\n", attachment.Name, attachment.Content.size());
            // The names were stripped of folders when the mail was taken.
            if (!attachmentsFolder.empty())
                Files::WriteAtomically(attachmentsFolder / Files::Path(attachment.Name).filename(),
                                       attachment.Content);
        }
        fmt::print("\n{0}", mail.Text);
        isFirst = false;
    }
    // A code or a link that has been shown leaves the outbox; while the server writes, this waits its turn.
    if (!location->IsPostgres())
        database.Read("PRAGMA busy_timeout = 5000");
    outbox.ForgetRead(mails);
    return 0;
}

/// Players' reports of one another, oldest first: one line each.
int PrintReports(const Server::ServerSettings& settings) {
    const auto location = ExistingDatabase(settings);
    if (!location)
        return 1;
    Server::Database database(*location, {});
    // A name as the account shows it now, beside the id that stays.
    const auto named = [&](const std::string& id) {
        const auto names =
            database.Read("SELECT coalesce(json_extract(profile, '$.PublicProfile.DisplayName'), "
                          "'') FROM hub_accounts WHERE id = ?",
                          {id});
        return names.empty() ? id : fmt::format("{0} ({1})", names.front(), id);
    };
    for (const auto& report : Server::HubReports(database, true).List()) {
        std::vector<std::string> reasons;
        for (const auto reason : report.ReportedReasons)
            reasons.emplace_back(ToString(reason));
        fmt::print("{0}  {1} reported {2}: {3}\n", report.ReportedAtTimestamp.ToString("yyyy-MM-dd HH:mm:ss"),
                   named(report.ReporterVellowayId), named(report.OffenderVellowayId),
                   reasons.empty() ? "no reason given" : Strings::Join(reasons, ", "));
    }
    return 0;
}

int Main(int argc, char** argv) {
    Server::ServerSettings settings{.Port = 8460,
                                    .DataFolder = Files::UserDataFolder("corvanta-server"),
                                    .Threads = std::clamp(int(std::thread::hardware_concurrency()), 1, 64)};
    CLI::App options("The services behind Corvanta's online and companion play.", "corvanta-server");
    options.add_option_function<std::string>(
        "--listen", [&](const std::string& text) { ReadAddress(text, settings); },
        "HOST:PORT; port 0 picks one (default 127.0.0.1:8460)");
    options.add_option("--data", settings.DataFolder,
                       "The folder of the database, and of the keys kept beside it");
    AddDatabaseOption(options, settings);
    options.add_option("--threads", settings.Threads, "The network's threads (default the machine's cores)")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    std::optional<int> lanes;
    options
        .add_option(
            "--lanes", lanes,
            "Sets of the services that serve side by side (default on PostgreSQL the machine's cores, at "
            "most 16 and at most --threads; 1 on SQLite)")
        ->check(CLI::Range(1, Server::Listener::kMaxLanes));
    options
        .add_option("--analytics-key", settings.AnalyticsKey,
                    "The key that games must send; with none, analytics are refused")
        ->envname("CORVANTA_ANALYTICS_KEY");
    options
        .add_option("--smtp", settings.Mail.SmtpUrl,
                    "The SMTP server that sends the hub's mails, as smtp://HOST:PORT; with none, they wait "
                    "in the outbox")
        ->envname("CORVANTA_SMTP");
    options
        .add_option("--mail-from", settings.Mail.From,
                    "The sender of the hub's mails, as ADDRESS or \"NAME <ADDRESS>\"")
        ->capture_default_str();
    options
        .add_option(
            "--mail-api-key", settings.Mail.ApiKey,
            "The key that bug reports posted to /v3/mail/send must carry; with none, they are refused")
        ->envname("CORVANTA_MAIL_API_KEY");
    options.add_option(
        "--public-url", settings.PublicUrl,
        "The address that mailed links lead to, as https://HOST or http://HOST:PORT; with none, "
        "the address that the server listens on, and never one that a request names");
    options.add_option("--country", settings.Country, "The country that the age check reports")
        ->capture_default_str();
    options.add_option("--consent-age", settings.ConsentAge, "The age of digital consent there")
        ->check(CLI::Range(0, 99))
        ->capture_default_str();

    options.add_option_function<std::string>(
        "--leaderboards", [&](const std::string& text) { ReadLeaderboardsMode(text, settings); },
        "on (the default), off, or hof-off for the boards without their Hall of Fame");
    options.add_option_function<std::string>(
        "--season-start", [&](const std::string& text) { ReadSeasonStart(text, settings); },
        "When the first leaderboard season began, in UTC (default 2025-01-06)");
    options
        .add_option("--season-days", settings.Leaderboards.SeasonDays,
                    "How long a season lasts; a day's break follows each")
        ->check(CLI::Range(1, 3650))
        ->capture_default_str();

    std::string mailTo;
    CLI::App* mail = options.add_subcommand("mail", "Prints the outbox's mails, oldest first, and ends");
    mail->add_option("--data", settings.DataFolder, "The folder of the database");
    AddDatabaseOption(*mail, settings);
    mail->add_option("--to", mailTo, "Only the mails to this address");
    Files::Path attachmentsFolder;
    mail->add_option("--attachments", attachmentsFolder, "Writes the mails' attached files into this folder");

    CLI::App* reports = options.add_subcommand(
        "reports", "Prints the players' reports of one another, oldest first, and ends");
    reports->add_option("--data", settings.DataFolder, "The folder of the database");
    AddDatabaseOption(*reports, settings);

    CLI::App* copy = options.add_subcommand(
        "copy", "Copies a household's data into an empty PostgreSQL database, for several servers, and ends");
    Files::Path copyFrom;
    std::string copyTo;
    copy->add_option("--from", copyFrom, "The data folder whose server.sqlite is copied")->required();
    copy->add_option("--to", copyTo, "The PostgreSQL database, as postgresql://…")->required();

    try {
        options.parse(argc, argv);
        if (*mail)
            return PrintMail(settings, mailTo, attachmentsFolder);
        if (*reports)
            return PrintReports(settings);
        if (*copy)
            return Copy(copyFrom, copyTo);
        PrepareProcess();
        // Before the server's threads, so that each process is forked from one thread.
        Server::PasswordHashers::Start(
            std::clamp(int(std::thread::hardware_concurrency()), 1, kHashingProcesses));
        // A lane that waits for another's lock or for the write turn holds a network thread meanwhile. On
        // SQLite one lane serves moves and results faster than several, which meet at the file's write turn
        // (see the performance page), so more are asked for by number.
        settings.Lanes =
            lanes ? *lanes
            : Server::StoreLocation::Of(settings.Database, settings.DataFolder).IsPostgres()
                ? std::clamp(std::min(int(std::thread::hardware_concurrency()), settings.Threads), 1,
                             Server::Listener::kMaxLanes)
                : 1;
        Server::ServiceHost host(settings);
        host.StopOnSignals();
        fmt::print("listening on {0}\n", host.Url());
        std::fflush(stdout);
        host.Run();
        return 0;
    } catch (const CLI::CallForHelp& help) {
        return options.exit(help);
    } catch (const std::exception& error) {
        // Not through fmt, which throws if standard error is a file on the disk that is full.
        std::fprintf(stderr, "corvanta-server: %s\n", error.what());
        return dynamic_cast<const CLI::Error*>(&error) ? 2 : 1;
    }
}

} // namespace
} // namespace Corvanta

int main(int argc, char** argv) {
    return Corvanta::Main(argc, argv);
}
