// The mail store: dated messages in a small SQLite file of their own.
#pragma once

#include "database/mail/MailCalls.h"
#include "database/sql/Database.h"

/// Failures are shown in messages. The class is what the C interface's handle points to.
struct QXMail {
public:
    QXMail(std::string_view folder, bool writable);

    [[nodiscard]] QXMailState status() const { return status_; }
    /// Walks the mails in the order of their keys, or finds the one with the key of `mail`.
    bool get(QXMailRec& mail, char* body, QXMailMode mode);
    /// True only when the mail is new.
    bool set(const QXMailRec& mail, std::string_view body);
    bool remove(const QXMailRec& mail);
    bool removeBySubject(std::string_view subject);

private:
    bool create(const std::string& path);
    bool open(const std::string& path, bool writable);
    /// The number of deleted mails, or nothing after a failure.
    std::optional<int> removeWhere(const std::string& condition, const morvalen::db::Values& parameters);
    morvalen::db::QueryResult change(const std::string& sql, const morvalen::db::Values& parameters);

    morvalen::db::Database database_;
    QXMailState status_ = QXMailUsable;
    bool writable_ = true;
    morvalen::db::Values currentKey_;  ///< of the mail that was read last
};
