// The verb handlers that the dispatcher calls, grouped by the source that holds them.
#pragma once

// Core object verbs (CoreVerbs.cpp).
void VerbLook();
void VerbInventory();
void VerbTake();
void VerbDrop();
void VerbOpen();
void VerbClose();
void VerbLock();
void VerbUnlock();

// Conversation (Conversation.cpp).
void TalkTo();
void VerbAskOrTell();

// Verbs with fixed responses (FixedResponses.cpp).
void VerbBury();
void VerbAwaken();
void VerbDevelop();
void VerbKnock();
void VerbListen();
void VerbSellOrBuy();
void VerbStand();
void VerbSteal();
void VerbSpit();
void VerbShoot();
void VerbSleep();
void VerbCheat();
void VerbRun();
void VerbCrawl();
void VerbUndrink();
void VerbWrite();
void VerbWash();
void VerbYell();
void VerbAttack();
void VerbClimb();
void VerbCross();
void VerbCut();
void VerbDescend();
void VerbDo();
void VerbEmpty();
void VerbFix();
void VerbHide();
void VerbKick();
void VerbKiss();
void VerbLight();
void VerbLoad();

// Puzzle verbs, first group (PuzzlesFirst.cpp).
void VerbDig();
void VerbFill();
void VerbActivate();
void VerbDeactivate();
void VerbDrink();
void VerbEat();
void VerbFeed();
void VerbFollow();
void VerbGive();
void VerbMove();

// Placing, wearing and removing (Placing.cpp).
void VerbPut();
void VerbRemove();
void VerbWear();

// Puzzle verbs, second group (PuzzlesSecond.cpp).
void VerbPaint();
void VerbPay();
void VerbPour();
void VerbPull();
void VerbPush();

// Fixed-response verbs, second group (FixedResponsesSecond.cpp).
void VerbPawn();
void VerbPet();
void VerbPilot();
void VerbPlay();
void VerbRead();
void VerbSmell();
void VerbTaste();
void VerbThrow();
void VerbTouch();
void VerbUse();

// The shuttle's instrument panel and its endings (Endings.cpp).
void UseInstrumentPanel();
