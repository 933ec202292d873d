#!/usr/bin/env python3
"""Writes ber_pairs.txt with pyasn1: values encoded by its BER encoder with indefinite lengths
and strings in segments of a few octets, each beside the same value by its DER encoder, one line
`name BER DER` per value, in hex. The file is committed; this is run only to change it."""

import os

from pyasn1.codec.ber import encoder as ber
from pyasn1.codec.der import encoder as der
from pyasn1.type import char, tag, univ

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ber_pairs.txt")


def sequence(*components):
    """A SEQUENCE of the given values, in order, as pyasn1 holds one without a type."""
    seq = univ.Sequence()
    for position, value in enumerate(components):
        seq.setComponentByPosition(position, value)
    return seq


def explicit(number, value):
    """`value` under `[number] EXPLICIT`."""
    return value.subtype(explicitTag=tag.Tag(tag.tagClassContext, tag.tagFormatConstructed, number))


BITS = univ.BitString("'1011001110001111000011110101'B")
VALUES = [
    ("octets", univ.OctetString(b"hello, segmented world")),
    ("bits", BITS),
    # pyasn1 cannot segment text beyond ASCII, nor a BMPString.
    ("utf8", char.UTF8String("text in segments")),
    ("ia5", char.IA5String("user@example.org")),
    ("printable", char.PrintableString("Example Org")),
    ("true", univ.Boolean(True)),
    (
        "record",
        sequence(
            univ.Integer(5),
            univ.OctetString(b"the content of a record"),
            BITS,
            univ.Boolean(True),
            char.UTF8String("name"),
        ),
    ),
    (
        "nested",
        sequence(
            explicit(0, univ.OctetString(b"explicitly tagged octets")),
            sequence(sequence(univ.OctetString(b"three levels down"), univ.Null())),
            univ.ObjectIdentifier("1.2.840.113549.1.7.1"),
        ),
    ),
]


def main():
    lines = []
    for name, value in VALUES:
        lines.append(
            "%s-indefinite %s %s"
            % (name, ber.encode(value, defMode=False, maxChunkSize=3).hex(), der.encode(value).hex())
        )
        lines.append(
            "%s-definite %s %s"
            % (name, ber.encode(value, defMode=True, maxChunkSize=5).hex(), der.encode(value).hex())
        )
    with open(OUT, "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
