#!/usr/bin/perl
# damage-ogg.pl SEED COUNT < FILE > DAMAGED changes COUNT bytes of an Ogg file at random, the same for the same seed,
# and then mends the checksum of every page, so that the damage reaches the decoder.
use strict;
use warnings;

my ($seed, $count) = @ARGV;
binmode STDIN;
binmode STDOUT;
my $bytes = do { local $/; <STDIN> };
srand($seed);
substr($bytes, int(rand(length $bytes)), 1) = chr(int(rand(256))) for 1 .. $count;

# CRC-32 with the polynomial 0x04C11DB7, most significant bit first, from zero.
my @table = map {
    my $remainder = $_ << 24;
    $remainder = ($remainder << 1 ^ ($remainder & 0x80000000 ? 0x04C11DB7 : 0)) & 0xFFFFFFFF for 1 .. 8;
    $remainder
} 0 .. 255;

# A page: "OggS", 22 bytes, its checksum (4), its number of segments (1), their lengths, their bytes.
for (my $at = 0; ($at = index($bytes, 'OggS', $at)) >= 0;) {
    last if $at + 27 > length $bytes;
    my $segments = ord substr($bytes, $at + 26, 1);
    last if $at + 27 + $segments > length $bytes;
    my $size = 27 + $segments;
    $size += $_ for unpack 'C*', substr($bytes, $at + 27, $segments);
    last if $at + $size > length $bytes;
    substr($bytes, $at + 22, 4) = "\0\0\0\0";
    my $crc = 0;
    $crc = ($crc << 8 & 0xFFFFFFFF) ^ $table[($crc >> 24 ^ $_) & 0xFF] for unpack 'C*', substr($bytes, $at, $size);
    substr($bytes, $at + 22, 4) = pack 'V', $crc;
    $at += $size;
}
print $bytes;
