#pragma once

#include "lanes/VantryLink.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// The front desk's end of the link once it is connected (ends of earlier, abandoned attempts
// are closed); none when it does not come within the deadline.
inline QTcpSocket* BalieAannemen(QTcpServer& server, VantryLink& link, int termijnMs = 5000)
{
    QTcpSocket* balie = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            while (!balie && link.State() == 7 && server.hasPendingConnections()) {
                QTcpSocket* kandidaat = server.nextPendingConnection();
                if (kandidaat->peerPort() == link.Socket().localPort())
                    balie = kandidaat;
                else
                    kandidaat->abort();
            }
            return balie != nullptr;
        },
        termijnMs);
    return balie;
}
