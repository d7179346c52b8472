// Written by tools/build-world.py from data/world-source.txt: change it there and rerun.
// The objects, rooms and text blocks of the world, each named once. Objects go by plain names
// (PetCat), rooms by Rooms:: (Rooms::Airlock) and narrative passages by Blocks::
// (Blocks::Painting), so an object and a place may share a word. The direction words,
// objects 1 to 4, are North..West in world/WorldTables.h.
#pragma once

constexpr int AllWord = 5;              // the word "all"
constexpr int UpWord = 6;               // a word with no rule of its own
constexpr int DownWord = 7;             // a word that "sit" treats like no object at all
constexpr int Player = 8;               // the player himself; what he wears is inside him
constexpr int Toaster = 9;              // the talking toaster
constexpr int Rat = 10;                 // the rat in the store
constexpr int Salesman = 11;            // the salesman in the store
constexpr int Goods = 12;               // the goods on sale in the store
constexpr int StoreFront = 13;          // the store, entered eastward from the street
constexpr int StoreShelves = 14;        // the dusty shelves in the store
constexpr int Pedestrian = 15;          // a person in the street; spitting at him gets the
                                        // player arrested
constexpr int Road = 16;                // the road
constexpr int HelmetAddict = 17;        // the dream-helmet addict on the sidewalk
constexpr int Bliss = 18;               // the name of the addictive dream-helmet game
constexpr int Crowd = 19;               // a person in the street
constexpr int BlissFreak = 20;          // the bliss freak
constexpr int Taxis = 21;               // the taxis on the road
constexpr int RoadFurtherOn = 22;       // the road further on, described as the first one
constexpr int PedestrianFurtherOn = 23; // a person in the street further on
constexpr int OfficeEntrance = 24;      // the recruiting office, entered eastward
constexpr int Sidewalk = 25;            // the sidewalk in the street further on
constexpr int Gutter = 26;              // the gutter in the street further on
constexpr int PetCat = 27;              // the pet cat Mittens
constexpr int CreditCard = 28;          // the credit card
constexpr int AnimalNotice = 29;        // the notice about animals
constexpr int Recruiter = 30;           // the recruiter
constexpr int BusinessComputer = 31;    // the business computer in the recruiting office
constexpr int RecruitersDesk = 32;      // the recruiter's desk
constexpr int Clouds = 33;              // the clouds of the dream
constexpr int RecruitingPosters = 34;   // the recruiting posters
constexpr int Jacket = 35;              // the player's jacket
constexpr int ArrivalDoors = 36;        // the heavy doors of the arrivals lounge
constexpr int QuartersToilet = 37;      // the toilet in the player's quarters
constexpr int ViewscreenArrivals = 38;  // the viewscreen showing Mabel where he wakes
constexpr int MabelArrivals = 39;       // Mabel's image on that viewscreen
constexpr int Coffee = 40;              // the coffee inside the photograph of the bridge
constexpr int Pillow = 41;              // the pillow on the player's bunk
constexpr int Table = 42;               // the table that hides the air vent
constexpr int JigsawPuzzle = 43;        // the jigsaw puzzle
constexpr int WallBehindTable = 44;     // the wall behind the table
constexpr int FishTank = 45;            // the fish tank
constexpr int MechanicalFish = 46;      // the two mechanical pet fish
constexpr int QuartersMirror = 47;      // the mirror in the player's quarters
constexpr int QuartersSink = 48;        // the sink in the player's quarters
constexpr int Bunk = 49;                // a hiding place the roommate would search
constexpr int AirVent = 50;             // the air vent, in the wall behind the table: found by
                                        // looking there
constexpr int PosterDoor = 51;          // the door with a poster
constexpr int Guitar = 52;              // the player's guitar, which he cannot really play
constexpr int GreenUniform = 53;        // the green uniform
constexpr int ViewscreenQuarters = 54;  // the viewscreen showing Mabel in the player's quarters
constexpr int Locker = 55;              // a hiding place the roommate would search
constexpr int Cereal = 56;              // the box of cereal
constexpr int Spacesuit = 57;           // the spacesuit
constexpr int InnerDoorButton = 58;     // the airlock's inner-door button
constexpr int AirlockLever = 59;        // the airlock lever, for the outer doors
constexpr int AirlockNotice = 60;       // the airlock notice
constexpr int PaintRoller = 61;         // the paint roller, handed over by Quell when the cat
                                        // is in the vent
constexpr int HugeThing = 62;           // a huge thing entered northward: the corridor to be
                                        // painted
constexpr int Quell = 63;               // Quell, the hologram crewmate
constexpr int Sock = 64;                // the sock
constexpr int MabelQuarters = 65;       // Mabel's image in the player's quarters
constexpr int HurryingCrew = 66;        // the crew members hurrying by
constexpr int CaptainsOfficeDoor = 67;  // the door of the captain's office
constexpr int DriveRoomEquipment = 68;  // sophisticated equipment in the drive room
constexpr int BridgeEquipment = 69;     // sophisticated equipment on the bridge
constexpr int Guard = 70;               // the guard outside the captain's office
constexpr int Odile = 71;               // Odile, the love interest
constexpr int AirlockDoors = 72;        // the airlock's inner and outer doors
constexpr int Hull = 73;                // the ship's hull, seen from open space
constexpr int Rubble = 74;              // the rubble of the collapsed corridor
constexpr int Stars = 75;               // the stars
constexpr int Dust = 76;                // the dust on the later crew deck
constexpr int AirlockEntrance = 77;     // the airlock, entered southward from the crew's deck
constexpr int FoodDispenser = 78;       // the food dispenser
constexpr int WayDown = 79;             // a way down, which "go" leads east
constexpr int HangarEquipment = 80;     // sophisticated equipment in hangar control
constexpr int MessTables = 81;          // the tables in the mess hall
constexpr int DriveConsole = 82;        // the console in the drive room; the finished drive is
                                        // set on it
constexpr int Ashes = 83;               // Odile's ashes, the powder in the urn
constexpr int Slide = 84;               // the slide
constexpr int Controls = 85;            // the many controls
constexpr int ViewscreenDriveRoom = 86; // the viewscreen showing Mabel in the drive room
constexpr int MabelDriveRoom = 87;      // Mabel's image in the drive room
constexpr int Captain = 88;             // the captain, in his office
constexpr int SecondCaptain = 89;       // the captain again, under a second id
constexpr int Brochure = 90;            // a dull document in the recruiting office
constexpr int CaptainsDesk = 91;        // the captain's desk
constexpr int Urn = 92;                 // the urn in the chapel
constexpr int CaptainsPhotograph = 93;  // the captain's photograph
constexpr int Flowers = 94;             // the flowers in the chapel
constexpr int Porthole = 95;            // the porthole in the stasis corridor
constexpr int Booth = 96;               // the stasis booth itself
constexpr int DwarfStatue = 97;         // the dwarf statue on the desk; the key lies hidden
                                        // under it
constexpr int Key = 98;                 // the key
constexpr int Report = 99;              // the report
constexpr int LiftSign = 100;           // the lift sign
constexpr int Moose = 101;              // a dead creature that stares back
constexpr int BridgeChair = 102;        // the chair on the bridge
constexpr int Clutter = 103;            // the clutter
constexpr int HalvardsMirror = 104;     // the mirror in the dead crewmate's quarters
constexpr int HalvardsSink = 105;       // the sink in the dead crewmate's quarters
constexpr int ViewscreenDockingBay = 106; // the viewscreen showing Mabel in the docking bay
constexpr int MabelDockingBay = 107;    // Mabel's image in the docking bay; talking to it
                                        // writes her question line
constexpr int Hatch = 108;              // the wardrobe, seen from Cat's quarters (the id once
                                        // kept for a hatch)
constexpr int HalvardsClothes = 109;    // clothes belonging to the dead crewmate
constexpr int Plants = 110;             // the plants in the science corridor
constexpr int FinishedDrive = 111;      // the drive (a small red box), finished
constexpr int Sandwich = 112;           // the sandwich
constexpr int Lager = 113;              // the lager, in the can once it is opened
constexpr int GreenButton = 114;        // the large green button
constexpr int DarkroomDoorOutside = 115; // the darkroom door, seen from the sick bay
constexpr int Projector = 116;          // the slide projector
constexpr int Carousel = 117;           // the projector's carousel
constexpr int ProjectionScreen = 118;   // the projection screen, later a time portal entered
                                        // northward
constexpr int Stretcher = 119;          // the stretcher in the sick bay, which smells of
                                        // antiseptic
constexpr int Enlarger = 120;           // the enlarger in the photo lab
constexpr int SteelCabinet = 121;       // the steel cabinet
constexpr int Magazine = 122;           // the dead crewmate's magazine, under his bed
constexpr int HalvardsBed = 123;        // the dead crewmate's bed
constexpr int Medicine = 124;           // the medicine
constexpr int SurgicalBlade = 125;      // the surgical blade
constexpr int DevelopingTray = 126;     // the developing tray
constexpr int LiftChair = 127;          // a seat in the lift
constexpr int LiftStool = 128;          // the other seat in the lift
constexpr int LiftProjector = 129;      // the lift's hologram projector, with no visible way to
                                        // switch it on
constexpr int ShuttleInBay = 130;       // the shuttle Nightjar, seen in the docking bay
constexpr int CockpitDoorway = 131;     // the open doorway to the cockpit
constexpr int Cockpit = 132;            // the cockpit, entered northward
constexpr int PhotoLabCurtain = 133;    // the curtain in the photo lab
constexpr int BedroomShower = 134;      // the shower in the captain's bedroom
constexpr int BedroomMirror = 135;      // the mirror in the captain's bedroom
constexpr int DockingBayDoors = 136;    // the doors of the docking bay
constexpr int DeadViewscreenDeck = 137; // a dead viewscreen on the crew's deck
constexpr int ShuttleSeats = 138;       // the seats in the shuttle's cabin
constexpr int DarkroomDoor = 139;       // the darkroom door
constexpr int Grass = 140;              // the grass of the Earthly landscape
constexpr int InstrumentPanel = 141;    // the shuttle's instrument panel
constexpr int Windscreen = 142;         // the shuttle's windscreen
constexpr int ShuttleAboard = 143;      // the shuttle Nightjar, named from its cockpit
constexpr int LiftEntrance = 144;       // the lift, entered westward
constexpr int HangarWindow = 145;       // the window of hangar control
constexpr int DreamHelmet = 146;        // the dream helmet, on the addict's head (so hidden)
constexpr int Altar = 147;              // the altar
constexpr int Candle = 148;             // the candle
constexpr int HolyBook = 149;           // the holy book
constexpr int CardboardHeart = 150;     // the cardboard heart with an arrow
constexpr int HotDog = 151;             // the giant hot dog
constexpr int DarkroomBench = 152;      // the bench in the darkroom
constexpr int Cat = 153;                // Cat, the humanoid cat crewmate
constexpr int UnfinishedDrive = 154;    // the drive (a small red box), unfinished
constexpr int Mirror = 155;             // a mirror, Cat's compact
constexpr int Necklace = 156;           // the necklace
constexpr int Coin = 157;               // the coin
constexpr int YoYo = 158;               // the yo-yo
constexpr int CatsSuits = 159;          // clothes belonging to Cat
constexpr int DarkroomCurtain = 160;    // the curtain in the darkroom
constexpr int CatsRobes = 161;          // more clothes belonging to Cat
constexpr int CockpitSeat = 162;        // the seat in the cockpit
constexpr int Pews = 163;               // the pews in the hold
constexpr int OakDoor = 164;            // the oak door with the knocker
constexpr int Knocker = 165;            // the brass knocker
constexpr int Doormat = 166;            // the doormat
constexpr int Bucket = 167;             // the bucket
constexpr int Rug = 168;                // an expensive-looking thing in the captain's quarters
constexpr int CaptainsBed = 169;        // something softer than the player's bed
constexpr int PhotoWall = 170;          // the wall of photos
constexpr int CaptainsPhotos = 171;     // the captain's photos
constexpr int Portraits = 172;          // the portraits in the gallery
constexpr int DeadViewscreenBridge = 173; // a dead viewscreen on the bridge
constexpr int CaptainsToilet = 174;     // something nicer than its twin in the player's room
constexpr int Sofa = 175;               // the sofa in Cat's parlour
constexpr int Cushion = 176;            // a cushion in Cat's quarters
constexpr int Satin = 177;              // things made of satin
constexpr int Spotlight = 178;          // the spotlight in the hold
constexpr int Closet = 179;             // the closet
constexpr int CaptainsClothes = 180;    // the captain's clothes, a suit
constexpr int Dresser = 181;            // the dresser
constexpr int Rails = 182;              // the clothes rails in Cat's wardrobe
constexpr int Film = 183;               // the undeveloped film
constexpr int Chemical = 184;           // the developing chemical, in the bottle once it is
                                        // opened
constexpr int ShuttleLanded = 185;      // the shuttle Nightjar, landed on the landscape
constexpr int Dirt = 186;               // the dirt; following it leads east
constexpr int Forest = 187;             // the forest
constexpr int CountryRoad = 188;        // the road where the love interest is met
constexpr int BackwardsSign = 189;      // a sign written backwards
constexpr int Town = 190;               // the town
constexpr int River = 191;              // the river by the fisherman
constexpr int Fisherman = 192;          // the fisherman by the river
constexpr int FishermansPail = 193;     // the fisherman's pail
constexpr int FishermansFish = 194;     // the fisherman's fish
constexpr int FishermansBox = 195;      // the fisherman's box
constexpr int FishermansWorms = 196;    // the worm in the fisherman's box
constexpr int Headstones = 197;         // the headstones of the burial ground
constexpr int Grave = 198;              // a second word for the hole
constexpr int Hole = 199;               // the hole, not dug yet
constexpr int Smoke = 200;              // the smoke
constexpr int Shopkeeper = 201;         // the shopkeeper
constexpr int Cigarette = 202;          // the shopkeeper's cigarette
constexpr int Shovel = 203;             // the shovel
constexpr int Barrier = 204;            // the barrier and the men behind it
constexpr int NewOldBuildings = 205;    // the new buildings built to look old
constexpr int PawnShopShelves = 206;    // the shelves of the pawn shop
constexpr int Barmaid = 207;            // the barmaid
constexpr int Bar = 208;                // the bar
constexpr int Barstool = 209;           // the barstool
constexpr int DrinkingMan = 210;        // the drinking man in the pub
constexpr int Mug = 211;                // the mug
constexpr int PopTopCan = 212;          // the pop-top can
constexpr int MabelLongAgo = 213;       // Mabel's image inside the photograph of the bridge
constexpr int ShopCounter = 214;        // the shop counter
constexpr int MeadowTrees = 215;        // the trees of the landscape
constexpr int ChurchyardTrees = 216;    // the trees of the burial ground
constexpr int DirtPath = 217;           // the dirt path
constexpr int Bottle = 218;             // the bottle
constexpr int TheRoom = 219;            // the room itself
constexpr int Floor = 220;              // the floor
constexpr int Body = 221;               // a word for the player's own body
constexpr int Neck = 222;               // a word for the player's own body
constexpr int Head = 223;               // a word for the player's own body

namespace Rooms {
constexpr int Store = 1;                // the store where the rat lives
constexpr int Street = 2;               // the street by the bliss freak
constexpr int StreetFurtherOn = 3;      // the street further on
constexpr int RecruitingOffice = 4;     // the recruiting office
constexpr int Dream = 5;                // the dream shown while the player sleeps
constexpr int ShipArrival = 6;          // where the player wakes after signing up
constexpr int Quarters = 7;             // the player's quarters, shared with Quell
constexpr int CrewDeck = 8;             // the crew's deck before the stasis
constexpr int OutsideCaptainsOffice = 9; // outside the captain's office
constexpr int Airlock = 10;             // the airlock
constexpr int OpenSpace = 11;           // open space outside the airlock
constexpr int DeadCrewDeck = 12;        // the crew's deck after the stasis, its crew dead
constexpr int MessHall = 13;            // the mess hall
constexpr int Chapel = 14;              // the chapel, west of the arrivals, after the stasis
constexpr int StasisCorridor = 15;      // the corridor north of the arrivals, after the stasis
constexpr int StasisBooth = 16;         // the stasis booth
constexpr int DriveRoom = 17;           // the drive room
constexpr int Bridge = 18;              // the bridge
constexpr int CaptainsOffice = 19;      // the captain's office, once the way is painted
constexpr int Stairwell = 20;           // the stairwell
constexpr int LiftLobby = 21;           // the room at lift floor 16
constexpr int HalvardsQuarters = 22;    // the dead crewmate Halvard's quarters
constexpr int ScienceCorridor = 23;     // the science corridor
constexpr int WestOfDarkroom = 24;      // the room west of the darkroom
constexpr int PhotoLab = 25;            // the photo lab
constexpr int Lift = 26;                // the lift
constexpr int DockingBay = 27;          // the docking bay
constexpr int Shuttle = 28;             // the shuttle Nightjar; its south exit says where the
                                        // shuttle stands
constexpr int ProjectionRoom = 29;      // the projection room
constexpr int HangarControl = 30;       // hangar control
constexpr int Darkroom = 31;            // the darkroom
constexpr int CatNappingPlace = 32;     // the place where Cat naps
constexpr int Hold = 33;                // the room at lift floor 37
constexpr int Gallery = 34;             // the gallery
constexpr int CatsParlour = 35;         // Cat's parlour, where Cat is first met
constexpr int CatsQuarters = 36;        // Cat's quarters
constexpr int CatsWardrobe = 37;        // Cat's wardrobe
constexpr int OutsideCaptainsQuarters = 38; // outside the captain's quarters, at lift floor 1
constexpr int CaptainsQuarters = 39;    // the captain's quarters
constexpr int CaptainsBedroom = 40;     // the captain's bedroom
constexpr int EarthlyLandscape = 41;    // the Earthly landscape where the shuttle lands
constexpr int OdilesMeetingPlace = 42;  // the place where the love interest is met
constexpr int Riverbank = 43;           // the riverbank, where the fisherman sits
constexpr int BurialGround = 44;        // the burial ground on the strange world
constexpr int PawnShop = 45;            // the pawn shop
constexpr int HighStreet = 46;          // the high street of the strange world's town
constexpr int Pub = 47;                 // the pub, left by "exit" to the west
constexpr int InsidePhotograph = 48;    // inside the photograph of the bridge
}  // namespace Rooms

namespace Blocks {
constexpr int Opening = 1;              // every game's opening: the player, thrown out into the
                                        // street with his cat
constexpr int RecruitersOffer = 2;      // the recruiter's offer of a berth on the ship; his
                                        // question follows
constexpr int ArrivalAboard = 3;        // waking aboard after the recruiting dream: the
                                        // newcomer is marched aboard
constexpr int MabelsWelcome = 4;        // Mabel welcomes the newcomer and sends him to his
                                        // quarters
constexpr int CatEatsCereal = 5;        // feeding the cereal to the pet cat
constexpr int CatInVent = 6;            // putting the cat into the air vent: Quell arrives with
                                        // the paint roller
constexpr int CaptainsAccusation = 7;   // the captain accuses the player of smuggling a cat,
                                        // before the key press
constexpr int NoAnimalsRegulation = 8;  // after the key press, the rule against animals; the
                                        // captain's demand follows
constexpr int WhereIsEverybody = 9;     // out of stasis, undebriefed, the player asks Mabel
                                        // where everybody is
constexpr int ReportToDriveRoom = 10;   // Mabel sends him to the drive room
constexpr int MabelReturns = 11;        // before the key press, Mabel's face greets him in the
                                        // drive room
constexpr int ThreeMillionYears = 12;   // after the key press: three million years on, the crew
                                        // dead; Quell follows
constexpr int LiftRide = 13;            // the ride in the lift, before it stops
constexpr int QuellMeetsCat = 14;       // Quell meets Cat
constexpr int TimeHole = 15;            // Quell spots the time hole and joins the party
constexpr int OdileOnTheGreen = 16;     // arriving on the village green while Odile, alive
                                        // again, is there
constexpr int Homecoming = 17;          // the flight home with Odile, after the dream
constexpr int PubScene = 18;            // at the bar before the barmaid paid out her coin: she
                                        // hands over an empty mug
constexpr int Painting = 19;            // painting the corridor, the huge thing
constexpr int Landing = 20;             // the shuttle passes through the time hole and lands on
                                        // the strange world
constexpr int Shortcuts = 21;           // the help screen's shortcuts: other words for the
                                        // verbs the game knows
constexpr int BarmaidPays = 22;         // handing the mug of lager to the barmaid: she pays for
                                        // it with a coin
constexpr int DinnerDate = 23;          // talking to Odile once the corridor is painted; she is
                                        // lost
constexpr int IncidentReport = 24;      // reading the report, the final incident report
}  // namespace Blocks
