// The program's links to other programs: its DDE client, the fax phone book and the telephone-system server.
#pragma once

class MNDdeClient;

/// Does nothing on a desktop without a session bus. The workspace must exist from here to StopDdeLinks.
void StartDdeLinks();
void StopDdeLinks();

/// It reaches no server while the links are off.
MNDdeClient& ApplicationDdeClient();
