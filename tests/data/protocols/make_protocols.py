#!/usr/bin/env python3
"""Makes the DER samples in this directory with pyasn1, an ASN.1 implementation independent of
quarn: Kerberos (RFC 4120), LDAPv3 (RFC 4511) and SNMPv2c (RFC 1157, RFC 3416) messages, written
from the modules' ASN.1 below and encoded with pyasn1's DER encoder. They hold what the servers'
clients do not send (captured/ holds what they do, from scripts/interop.sh): the plaintext of
Kerberos' encrypted parts, KRB-SAFE and KRB-CRED, the authorization data, and LDAP's referrals,
intermediate responses and abandon.

Every sample is decoded again by pyasn1 and must encode to the same bytes, so that only values
pyasn1 takes for DER are kept. The tests (tests/protocols.rs) decode each file through the derived
types, re-encode it byte for byte, and build the same value in Rust to compare its encoding with
the file: a value whose encoding equals pyasn1's decodes in pyasn1 to the value written here.

Usage: python3 make_protocols.py   (needs python3-pyasn1; writes the .der files beside itself)
"""

import os

from pyasn1.codec.der import decoder, encoder
from pyasn1.type import char, namedtype, tag, univ, useful

HERE = os.path.dirname(os.path.abspath(__file__))


def context(number, constructed=True):
    form = tag.tagFormatConstructed if constructed else tag.tagFormatSimple
    return tag.Tag(tag.tagClassContext, form, number)


def application(number, constructed=True):
    form = tag.tagFormatConstructed if constructed else tag.tagFormatSimple
    return tag.Tag(tag.tagClassApplication, form, number)


def explicit(asn1, number):
    """`[number] EXPLICIT asn1`, as a component of an EXPLICIT TAGS module."""
    return asn1.subtype(explicitTag=context(number))


def implicit(asn1, number):
    """`[number] IMPLICIT asn1`: the tag keeps the form of the type it replaces."""
    constructed = asn1.tagSet[-1].tagFormat == tag.tagFormatConstructed
    return asn1.subtype(implicitTag=context(number, constructed))


def field(name, asn1):
    return namedtype.NamedType(name, asn1)


def optional(name, asn1):
    return namedtype.OptionalNamedType(name, asn1)


# --- Kerberos, RFC 4120 section 5 (DEFINITIONS EXPLICIT TAGS) ------------------------------------


class KerberosString(char.GeneralString):
    """GeneralString (IA5String)."""


class PrincipalName(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("name-type", explicit(univ.Integer(), 0)),
        field("name-string", explicit(univ.SequenceOf(componentType=KerberosString()), 1)),
    )


class EncryptedData(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("etype", explicit(univ.Integer(), 0)),
        optional("kvno", explicit(univ.Integer(), 1)),
        field("cipher", explicit(univ.OctetString(), 2)),
    )


class Ticket(univ.Sequence):
    tagSet = univ.Sequence.tagSet.tagExplicitly(application(1))
    componentType = namedtype.NamedTypes(
        field("tkt-vno", explicit(univ.Integer(), 0)),
        field("realm", explicit(KerberosString(), 1)),
        field("sname", explicit(PrincipalName(), 2)),
        field("enc-part", explicit(EncryptedData(), 3)),
    )


class PaData(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("padata-type", explicit(univ.Integer(), 1)),
        field("padata-value", explicit(univ.OctetString(), 2)),
    )


class HostAddress(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("addr-type", explicit(univ.Integer(), 0)),
        field("address", explicit(univ.OctetString(), 1)),
    )


class KdcReqBody(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("kdc-options", explicit(univ.BitString(), 0)),
        optional("cname", explicit(PrincipalName(), 1)),
        field("realm", explicit(KerberosString(), 2)),
        optional("sname", explicit(PrincipalName(), 3)),
        optional("from", explicit(useful.GeneralizedTime(), 4)),
        field("till", explicit(useful.GeneralizedTime(), 5)),
        optional("rtime", explicit(useful.GeneralizedTime(), 6)),
        field("nonce", explicit(univ.Integer(), 7)),
        field("etype", explicit(univ.SequenceOf(componentType=univ.Integer()), 8)),
        optional("addresses", explicit(univ.SequenceOf(componentType=HostAddress()), 9)),
        optional("enc-authorization-data", explicit(EncryptedData(), 10)),
        optional("additional-tickets", explicit(univ.SequenceOf(componentType=Ticket()), 11)),
    )


class KdcReq(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("pvno", explicit(univ.Integer(), 1)),
        field("msg-type", explicit(univ.Integer(), 2)),
        optional("padata", explicit(univ.SequenceOf(componentType=PaData()), 3)),
        field("req-body", explicit(KdcReqBody(), 4)),
    )


class EncryptionKey(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("keytype", explicit(univ.Integer(), 0)),
        field("keyvalue", explicit(univ.OctetString(), 1)),
    )


class Checksum(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("cksumtype", explicit(univ.Integer(), 0)),
        field("checksum", explicit(univ.OctetString(), 1)),
    )


class AuthorizationDataEntry(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("ad-type", explicit(univ.Integer(), 0)),
        field("ad-data", explicit(univ.OctetString(), 1)),
    )


def authorization_data():
    return univ.SequenceOf(componentType=AuthorizationDataEntry())


def host_addresses():
    return univ.SequenceOf(componentType=HostAddress())


class TransitedEncoding(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("tr-type", explicit(univ.Integer(), 0)),
        field("contents", explicit(univ.OctetString(), 1)),
    )


class EncTicketPart(univ.Sequence):
    tagSet = univ.Sequence.tagSet.tagExplicitly(application(3))
    componentType = namedtype.NamedTypes(
        field("flags", explicit(univ.BitString(), 0)),
        field("key", explicit(EncryptionKey(), 1)),
        field("crealm", explicit(KerberosString(), 2)),
        field("cname", explicit(PrincipalName(), 3)),
        field("transited", explicit(TransitedEncoding(), 4)),
        field("authtime", explicit(useful.GeneralizedTime(), 5)),
        optional("starttime", explicit(useful.GeneralizedTime(), 6)),
        field("endtime", explicit(useful.GeneralizedTime(), 7)),
        optional("renew-till", explicit(useful.GeneralizedTime(), 8)),
        optional("caddr", explicit(host_addresses(), 9)),
        optional("authorization-data", explicit(authorization_data(), 10)),
    )


class LastReqEntry(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("lr-type", explicit(univ.Integer(), 0)),
        field("lr-value", explicit(useful.GeneralizedTime(), 1)),
    )


class EncAsRepPart(univ.Sequence):
    tagSet = univ.Sequence.tagSet.tagExplicitly(application(25))
    componentType = namedtype.NamedTypes(
        field("key", explicit(EncryptionKey(), 0)),
        field("last-req", explicit(univ.SequenceOf(componentType=LastReqEntry()), 1)),
        field("nonce", explicit(univ.Integer(), 2)),
        optional("key-expiration", explicit(useful.GeneralizedTime(), 3)),
        field("flags", explicit(univ.BitString(), 4)),
        field("authtime", explicit(useful.GeneralizedTime(), 5)),
        optional("starttime", explicit(useful.GeneralizedTime(), 6)),
        field("endtime", explicit(useful.GeneralizedTime(), 7)),
        optional("renew-till", explicit(useful.GeneralizedTime(), 8)),
        field("srealm", explicit(KerberosString(), 9)),
        field("sname", explicit(PrincipalName(), 10)),
        optional("caddr", explicit(host_addresses(), 11)),
    )


class Authenticator(univ.Sequence):
    tagSet = univ.Sequence.tagSet.tagExplicitly(application(2))
    componentType = namedtype.NamedTypes(
        field("authenticator-vno", explicit(univ.Integer(), 0)),
        field("crealm", explicit(KerberosString(), 1)),
        field("cname", explicit(PrincipalName(), 2)),
        optional("cksum", explicit(Checksum(), 3)),
        field("cusec", explicit(univ.Integer(), 4)),
        field("ctime", explicit(useful.GeneralizedTime(), 5)),
        optional("subkey", explicit(EncryptionKey(), 6)),
        optional("seq-number", explicit(univ.Integer(), 7)),
        optional("authorization-data", explicit(authorization_data(), 8)),
    )


class EncApRepPart(univ.Sequence):
    tagSet = univ.Sequence.tagSet.tagExplicitly(application(27))
    componentType = namedtype.NamedTypes(
        field("ctime", explicit(useful.GeneralizedTime(), 0)),
        field("cusec", explicit(univ.Integer(), 1)),
        optional("subkey", explicit(EncryptionKey(), 2)),
        optional("seq-number", explicit(univ.Integer(), 3)),
    )


def safe_body_fields():
    return namedtype.NamedTypes(
        field("user-data", explicit(univ.OctetString(), 0)),
        optional("timestamp", explicit(useful.GeneralizedTime(), 1)),
        optional("usec", explicit(univ.Integer(), 2)),
        optional("seq-number", explicit(univ.Integer(), 3)),
        field("s-address", explicit(HostAddress(), 4)),
        optional("r-address", explicit(HostAddress(), 5)),
    )


class KrbSafeBody(univ.Sequence):
    componentType = safe_body_fields()


class KrbSafe(univ.Sequence):
    tagSet = univ.Sequence.tagSet.tagExplicitly(application(20))
    componentType = namedtype.NamedTypes(
        field("pvno", explicit(univ.Integer(), 0)),
        field("msg-type", explicit(univ.Integer(), 1)),
        field("safe-body", explicit(KrbSafeBody(), 2)),
        field("cksum", explicit(Checksum(), 3)),
    )


class EncKrbPrivPart(univ.Sequence):
    tagSet = univ.Sequence.tagSet.tagExplicitly(application(28))
    componentType = safe_body_fields()


class KrbCred(univ.Sequence):
    tagSet = univ.Sequence.tagSet.tagExplicitly(application(22))
    componentType = namedtype.NamedTypes(
        field("pvno", explicit(univ.Integer(), 0)),
        field("msg-type", explicit(univ.Integer(), 1)),
        field("tickets", explicit(univ.SequenceOf(componentType=Ticket()), 2)),
        field("enc-part", explicit(EncryptedData(), 3)),
    )


class KrbCredInfo(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("key", explicit(EncryptionKey(), 0)),
        optional("prealm", explicit(KerberosString(), 1)),
        optional("pname", explicit(PrincipalName(), 2)),
        optional("flags", explicit(univ.BitString(), 3)),
        optional("authtime", explicit(useful.GeneralizedTime(), 4)),
        optional("starttime", explicit(useful.GeneralizedTime(), 5)),
        optional("endtime", explicit(useful.GeneralizedTime(), 6)),
        optional("renew-till", explicit(useful.GeneralizedTime(), 7)),
        optional("srealm", explicit(KerberosString(), 8)),
        optional("sname", explicit(PrincipalName(), 9)),
        optional("caddr", explicit(host_addresses(), 10)),
    )


class EncKrbCredPart(univ.Sequence):
    tagSet = univ.Sequence.tagSet.tagExplicitly(application(29))
    componentType = namedtype.NamedTypes(
        field("ticket-info", explicit(univ.SequenceOf(componentType=KrbCredInfo()), 0)),
        optional("nonce", explicit(univ.Integer(), 1)),
        optional("timestamp", explicit(useful.GeneralizedTime(), 2)),
        optional("usec", explicit(univ.Integer(), 3)),
        optional("s-address", explicit(HostAddress(), 4)),
        optional("r-address", explicit(HostAddress(), 5)),
    )


class PaEncTsEnc(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("patimestamp", explicit(useful.GeneralizedTime(), 0)),
        optional("pausec", explicit(univ.Integer(), 1)),
    )


class AdKdcIssued(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("ad-checksum", explicit(Checksum(), 0)),
        optional("i-realm", explicit(KerberosString(), 1)),
        optional("i-sname", explicit(PrincipalName(), 2)),
        field("elements", explicit(authorization_data(), 3)),
    )


class AdAndOr(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("condition-count", explicit(univ.Integer(), 0)),
        field("elements", explicit(authorization_data(), 1)),
    )


class TypedDataEntry(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("data-type", explicit(univ.Integer(), 0)),
        optional("data-value", explicit(univ.OctetString(), 1)),
    )


class EtypeInfoEntry(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("etype", explicit(univ.Integer(), 0)),
        optional("salt", explicit(univ.OctetString(), 1)),
    )


class AsReq(KdcReq):
    tagSet = univ.Sequence.tagSet.tagExplicitly(application(10))


class TgsReq(KdcReq):
    tagSet = univ.Sequence.tagSet.tagExplicitly(application(12))


# --- LDAPv3, RFC 4511 section 4 (DEFINITIONS IMPLICIT TAGS) --------------------------------------


LdapString = univ.OctetString


class Control(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("controlType", univ.OctetString()),
        namedtype.DefaultedNamedType("criticality", univ.Boolean(False)),
        optional("controlValue", univ.OctetString()),
    )


class SaslCredentials(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("mechanism", LdapString()),
        optional("credentials", univ.OctetString()),
    )


class AuthenticationChoice(univ.Choice):
    componentType = namedtype.NamedTypes(
        field("simple", implicit(univ.OctetString(), 0)),
        field("sasl", implicit(SaslCredentials(), 3)),
    )


class BindRequest(univ.Sequence):
    tagSet = univ.Sequence.tagSet.tagImplicitly(application(0))
    componentType = namedtype.NamedTypes(
        field("version", univ.Integer()),
        field("name", univ.OctetString()),
        field("authentication", AuthenticationChoice()),
    )


def ldap_result_fields(*more):
    return namedtype.NamedTypes(
        field("resultCode", univ.Enumerated()),
        field("matchedDN", univ.OctetString()),
        field("diagnosticMessage", LdapString()),
        optional("referral", implicit(univ.SequenceOf(componentType=LdapString()), 3)),
        *more,
    )


class BindResponse(univ.Sequence):
    tagSet = univ.Sequence.tagSet.tagImplicitly(application(1))
    componentType = ldap_result_fields(optional("serverSaslCreds", implicit(univ.OctetString(), 7)))


class SearchResultDone(univ.Sequence):
    tagSet = univ.Sequence.tagSet.tagImplicitly(application(5))
    componentType = ldap_result_fields()


class AttributeValueAssertion(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("attributeDesc", LdapString()),
        field("assertionValue", univ.OctetString()),
    )


class Substring(univ.Choice):
    componentType = namedtype.NamedTypes(
        field("initial", implicit(univ.OctetString(), 0)),
        field("any", implicit(univ.OctetString(), 1)),
        field("final", implicit(univ.OctetString(), 2)),
    )


class SubstringFilter(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("type", LdapString()),
        field("substrings", univ.SequenceOf(componentType=Substring())),
    )


def filter_choice(depth):
    """Filter, to `depth` levels of `and`, `or` and `not`: a pyasn1 type is built from instances of
    its components, so a recursive type is unrolled as deep as the samples nest. The tag of `not`
    is explicit in this IMPLICIT TAGS module, as a tag on a CHOICE always is (X.680 31.2.7)."""
    leaves = [
        field("equalityMatch", implicit(AttributeValueAssertion(), 3)),
        field("substrings", implicit(SubstringFilter(), 4)),
        field("greaterOrEqual", implicit(AttributeValueAssertion(), 5)),
        field("present", implicit(LdapString(), 7)),
    ]
    if depth == 0:
        return univ.Choice(componentType=namedtype.NamedTypes(*leaves))
    inner = filter_choice(depth - 1)
    return univ.Choice(
        componentType=namedtype.NamedTypes(
            field("and", implicit(univ.SetOf(componentType=inner), 0)),
            field("or", implicit(univ.SetOf(componentType=inner), 1)),
            field("not", explicit(inner, 2)),
            *leaves,
        )
    )


class SearchRequest(univ.Sequence):
    tagSet = univ.Sequence.tagSet.tagImplicitly(application(3))
    componentType = namedtype.NamedTypes(
        field("baseObject", univ.OctetString()),
        field("scope", univ.Enumerated()),
        field("derefAliases", univ.Enumerated()),
        field("sizeLimit", univ.Integer()),
        field("timeLimit", univ.Integer()),
        field("typesOnly", univ.Boolean()),
        field("filter", filter_choice(5)),
        field("attributes", univ.SequenceOf(componentType=LdapString())),
    )


class PartialAttribute(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("type", LdapString()),
        field("vals", univ.SetOf(componentType=univ.OctetString())),
    )


class SearchResultEntry(univ.Sequence):
    tagSet = univ.Sequence.tagSet.tagImplicitly(application(4))
    componentType = namedtype.NamedTypes(
        field("objectName", univ.OctetString()),
        field("attributes", univ.SequenceOf(componentType=PartialAttribute())),
    )


class IntermediateResponse(univ.Sequence):
    tagSet = univ.Sequence.tagSet.tagImplicitly(application(25))
    componentType = namedtype.NamedTypes(
        optional("responseName", implicit(univ.OctetString(), 0)),
        optional("responseValue", implicit(univ.OctetString(), 1)),
    )


class ProtocolOp(univ.Choice):
    componentType = namedtype.NamedTypes(
        field("bindRequest", BindRequest()),
        field("bindResponse", BindResponse()),
        field("unbindRequest", univ.Null().subtype(implicitTag=application(2, False))),
        field("searchRequest", SearchRequest()),
        field("searchResEntry", SearchResultEntry()),
        field("searchResDone", SearchResultDone()),
        field("delRequest", univ.OctetString().subtype(implicitTag=application(10, False))),
        field("abandonRequest", univ.Integer().subtype(implicitTag=application(16, False))),
        field("searchResRef", univ.SequenceOf(componentType=LdapString()).subtype(implicitTag=application(19))),
        field("intermediateResponse", IntermediateResponse()),
    )


class LdapMessage(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("messageID", univ.Integer()),
        field("protocolOp", ProtocolOp()),
        optional("controls", implicit(univ.SequenceOf(componentType=Control()), 0)),
    )


# --- SNMPv2c, RFC 1157 section 4 and RFC 3416 section 3 ------------------------------------------


def application_type(base, number):
    return base.subtype(implicitTag=application(number, False))


class VarBindValue(univ.Choice):
    """ObjectSyntax (SimpleSyntax and ApplicationSyntax) and the exceptions, side by side."""

    componentType = namedtype.NamedTypes(
        field("integer-value", univ.Integer()),
        field("string-value", univ.OctetString()),
        field("objectID-value", univ.ObjectIdentifier()),
        field("ipAddress-value", application_type(univ.OctetString(), 0)),
        field("counter-value", application_type(univ.Integer(), 1)),
        field("unsigned-integer-value", application_type(univ.Integer(), 2)),
        field("timeticks-value", application_type(univ.Integer(), 3)),
        field("arbitrary-value", application_type(univ.OctetString(), 4)),
        field("big-counter-value", application_type(univ.Integer(), 6)),
        field("unSpecified", univ.Null()),
        field("noSuchObject", implicit(univ.Null(), 0)),
        field("noSuchInstance", implicit(univ.Null(), 1)),
        field("endOfMibView", implicit(univ.Null(), 2)),
    )


class VarBind(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("name", univ.ObjectIdentifier()),
        field("value", VarBindValue()),
    )


def pdu_fields():
    return namedtype.NamedTypes(
        field("request-id", univ.Integer()),
        field("error-status", univ.Integer()),
        field("error-index", univ.Integer()),
        field("variable-bindings", univ.SequenceOf(componentType=VarBind())),
    )


class Pdu(univ.Sequence):
    componentType = pdu_fields()


class BulkPdu(univ.Sequence):
    tagSet = univ.Sequence.tagSet.tagImplicitly(context(5))
    componentType = namedtype.NamedTypes(
        field("request-id", univ.Integer()),
        field("non-repeaters", univ.Integer()),
        field("max-repetitions", univ.Integer()),
        field("variable-bindings", univ.SequenceOf(componentType=VarBind())),
    )


class Pdus(univ.Choice):
    componentType = namedtype.NamedTypes(
        field("get-request", implicit(Pdu(), 0)),
        field("get-next-request", implicit(Pdu(), 1)),
        field("response", implicit(Pdu(), 2)),
        field("set-request", implicit(Pdu(), 3)),
        field("get-bulk-request", BulkPdu()),
        field("inform-request", implicit(Pdu(), 6)),
        field("snmpV2-trap", implicit(Pdu(), 7)),
        field("report", implicit(Pdu(), 8)),
    )


class Message(univ.Sequence):
    componentType = namedtype.NamedTypes(
        field("version", univ.Integer()),
        field("community", univ.OctetString()),
        field("data", Pdus()),
    )


# --- values ----------------------------------------------------------------------------------------


def fill(value, data):
    """Sets the components of a constructed pyasn1 value from dicts (by name) and lists (in order);
    anything else is a leaf value for the component's type."""
    if isinstance(data, dict):
        for name, item in data.items():
            if isinstance(item, (dict, list)):
                fill(value.getComponentByName(name, instantiate=True), item)
            else:
                value[name] = item
    else:
        value.clear()
        for position, item in enumerate(data):
            if isinstance(item, (dict, list)):
                fill(value.getComponentByPosition(position, instantiate=True), item)
            else:
                value[position] = item
    return value


def bits(*set_bits, length=32):
    return tuple(1 if bit in set_bits else 0 for bit in range(length))


def principal(name_type, *names):
    return {"name-type": name_type, "name-string": list(names)}


TICKET = {
    "tkt-vno": 5,
    "realm": "EXAMPLE.COM",
    "sname": principal(2, "krbtgt", "EXAMPLE.COM"),
    "enc-part": {"etype": 18, "kvno": 2, "cipher": bytes(range(0x20, 0x40))},
}

KEY = {"keytype": 18, "keyvalue": bytes(range(32))}

SAMPLES = [
    (
        "kerberos-as-req.der",
        AsReq(),
        {
            "pvno": 5,
            "msg-type": 10,
            "padata": [{"padata-type": 149, "padata-value": b""}, {"padata-type": 128, "padata-value": b"\x30\x05\xa0\x03\x01\x01\xff"}],
            "req-body": {
                "kdc-options": bits(1, 3, 8, 27),
                "cname": principal(1, "alice"),
                "realm": "EXAMPLE.COM",
                "sname": principal(2, "krbtgt", "EXAMPLE.COM"),
                "till": "20370913024805Z",
                "rtime": "20261228101500Z",
                "nonce": 1_837_472_635,
                "etype": [18, 17, 20, 19, 16, 23, -135],
            },
        },
    ),
    (
        "kerberos-tgs-req.der",
        TgsReq(),
        {
            "pvno": 5,
            "msg-type": 12,
            "req-body": {
                "kdc-options": bits(1, 15),
                "realm": "EXAMPLE.COM",
                "sname": principal(3, "host", "db.example.com"),
                "from": "20261221101500Z",
                "till": "20261222101500Z",
                "nonce": 4_294_967_295 // 3,
                "etype": [18],
                "addresses": [{"addr-type": 2, "address": bytes([192, 0, 2, 7])}],
                "enc-authorization-data": {"etype": 18, "cipher": b"\xde\xad\xbe\xef"},
                "additional-tickets": [TICKET],
            },
        },
    ),
    ("kerberos-ticket.der", Ticket(), TICKET),
    (
        "kerberos-enc-ticket-part.der",
        EncTicketPart(),
        {
            "flags": bits(1, 8, 9),
            "key": KEY,
            "crealm": "EXAMPLE.COM",
            "cname": principal(1, "alice"),
            "transited": {"tr-type": 1, "contents": b"EDU,MIT.,ATHENA."},
            "authtime": "20261221101500Z",
            "endtime": "20261222101500Z",
            "renew-till": "20261228101500Z",
            "caddr": [{"addr-type": 2, "address": bytes([192, 0, 2, 7])}],
            "authorization-data": [{"ad-type": 1, "ad-data": b"\x30\x00"}],
        },
    ),
    (
        "kerberos-enc-as-rep-part.der",
        EncAsRepPart(),
        {
            "key": KEY,
            "last-req": [{"lr-type": 0, "lr-value": "20261221101500Z"}],
            "nonce": 1_837_472_635,
            "key-expiration": "20370101000000Z",
            "flags": bits(1, 9),
            "authtime": "20261221101500Z",
            "starttime": "20261221101501Z",
            "endtime": "20261222101500Z",
            "srealm": "EXAMPLE.COM",
            "sname": principal(2, "krbtgt", "EXAMPLE.COM"),
        },
    ),
    (
        "kerberos-authenticator.der",
        Authenticator(),
        {
            "authenticator-vno": 5,
            "crealm": "EXAMPLE.COM",
            "cname": principal(1, "alice"),
            "cksum": {"cksumtype": 16, "checksum": bytes(12)},
            "cusec": 999_999,
            "ctime": "20261221101500Z",
            "subkey": KEY,
            "seq-number": 4_294_967_295,
            "authorization-data": [{"ad-type": 1, "ad-data": b""}],
        },
    ),
    (
        "kerberos-enc-ap-rep-part.der",
        EncApRepPart(),
        {"ctime": "20261221101500Z", "cusec": 17, "subkey": KEY, "seq-number": 0},
    ),
    (
        "kerberos-krb-safe.der",
        KrbSafe(),
        {
            "pvno": 5,
            "msg-type": 20,
            "safe-body": {
                "user-data": b"hello",
                "timestamp": "20261221101500Z",
                "usec": 5,
                "s-address": {"addr-type": 2, "address": bytes([127, 0, 0, 1])},
            },
            "cksum": {"cksumtype": 16, "checksum": bytes(range(12))},
        },
    ),
    (
        "kerberos-enc-krb-priv-part.der",
        EncKrbPrivPart(),
        {
            "user-data": b"new password",
            "seq-number": 1,
            "s-address": {"addr-type": 2, "address": bytes([127, 0, 0, 1])},
            "r-address": {"addr-type": 2, "address": bytes([127, 0, 0, 2])},
        },
    ),
    (
        "kerberos-krb-cred.der",
        KrbCred(),
        {"pvno": 5, "msg-type": 22, "tickets": [TICKET], "enc-part": {"etype": 0, "cipher": b"\x7d\x00"}},
    ),
    (
        "kerberos-enc-krb-cred-part.der",
        EncKrbCredPart(),
        {
            "ticket-info": [
                {
                    "key": KEY,
                    "prealm": "EXAMPLE.COM",
                    "pname": principal(1, "alice"),
                    "flags": bits(1),
                    "endtime": "20261222101500Z",
                    "srealm": "EXAMPLE.COM",
                    "sname": principal(2, "krbtgt", "EXAMPLE.COM"),
                }
            ],
            "nonce": 7,
            "usec": 0,
        },
    ),
    ("kerberos-pa-enc-ts-enc.der", PaEncTsEnc(), {"patimestamp": "20261221101500Z", "pausec": 123_456}),
    (
        "kerberos-ad-kdc-issued.der",
        AdKdcIssued(),
        {
            "ad-checksum": {"cksumtype": 16, "checksum": bytes(12)},
            "i-realm": "EXAMPLE.COM",
            "elements": [{"ad-type": 1, "ad-data": b"\x30\x00"}, {"ad-type": 128, "ad-data": b"pac"}],
        },
    ),
    (
        "kerberos-ad-and-or.der",
        AdAndOr(),
        {"condition-count": 1, "elements": [{"ad-type": 4, "ad-data": b"one"}, {"ad-type": 4, "ad-data": b"two"}]},
    ),
    (
        "kerberos-typed-data.der",
        univ.SequenceOf(componentType=TypedDataEntry()),
        [{"data-type": 1, "data-value": b"\x00"}, {"data-type": 2}],
    ),
    (
        "kerberos-etype-info.der",
        univ.SequenceOf(componentType=EtypeInfoEntry()),
        [{"etype": 23}, {"etype": 3, "salt": b"EXAMPLE.COMalice"}],
    ),
    (
        "ldap-bind-request.der",
        LdapMessage(),
        {
            "messageID": 1,
            "protocolOp": {
                "bindRequest": {
                    "version": 3,
                    "name": b"cn=admin,dc=example,dc=com",
                    "authentication": {"simple": b"secret"},
                }
            },
        },
    ),
    (
        "ldap-bind-request-sasl.der",
        LdapMessage(),
        {
            "messageID": 2,
            "protocolOp": {
                "bindRequest": {
                    "version": 3,
                    "name": b"",
                    "authentication": {"sasl": {"mechanism": b"EXTERNAL"}},
                }
            },
            "controls": [{"controlType": b"1.3.6.1.4.1.42.2.27.8.5.1", "criticality": True}],
        },
    ),
    (
        "ldap-bind-response.der",
        LdapMessage(),
        {
            "messageID": 1,
            "protocolOp": {
                "bindResponse": {
                    "resultCode": 0,
                    "matchedDN": b"",
                    "diagnosticMessage": b"",
                    "serverSaslCreds": b"\x01\x02",
                }
            },
        },
    ),
    (
        "ldap-search-request.der",
        LdapMessage(),
        {
            "messageID": 3,
            "protocolOp": {
                "searchRequest": {
                    "baseObject": b"dc=example,dc=com",
                    "scope": 2,
                    "derefAliases": 0,
                    "sizeLimit": 500,
                    "timeLimit": 30,
                    "typesOnly": False,
                    "filter": {
                        "and": [
                            {"equalityMatch": {"attributeDesc": b"objectClass", "assertionValue": b"person"}},
                            {"or": [
                                {"substrings": {"type": b"cn", "substrings": [{"initial": b"Al"}, {"any": b"i"}, {"final": b"e"}]}},
                                {"present": b"mail"},
                                {"greaterOrEqual": {"attributeDesc": b"uidNumber", "assertionValue": b"1000"}},
                            ]},
                        ]
                    },
                    "attributes": [b"cn", b"mail"],
                }
            },
        },
    ),
    (
        "ldap-search-request-not.der",
        LdapMessage(),
        {
            "messageID": 6,
            "protocolOp": {
                "searchRequest": {
                    "baseObject": b"ou=people,dc=example,dc=com",
                    "scope": 1,
                    "derefAliases": 3,
                    "sizeLimit": 0,
                    "timeLimit": 0,
                    "typesOnly": True,
                    # (&(objectClass=person)(!(|(uid=root)(!(!(cn=admin))))))
                    "filter": {
                        "and": [
                            {"equalityMatch": {"attributeDesc": b"objectClass", "assertionValue": b"person"}},
                            {"not": {"or": [
                                {"equalityMatch": {"attributeDesc": b"uid", "assertionValue": b"root"}},
                                {"not": {"not": {"equalityMatch": {"attributeDesc": b"cn", "assertionValue": b"admin"}}}},
                            ]}},
                        ]
                    },
                    "attributes": [],
                }
            },
        },
    ),
    (
        "ldap-search-result-entry.der",
        LdapMessage(),
        {
            "messageID": 3,
            "protocolOp": {
                "searchResEntry": {
                    "objectName": b"cn=Alice,dc=example,dc=com",
                    "attributes": [
                        {"type": b"cn", "vals": [b"Alice", b"Alice Liddell"]},
                        {"type": b"mail", "vals": [b"alice@example.com"]},
                    ],
                }
            },
        },
    ),
    (
        "ldap-search-result-done.der",
        LdapMessage(),
        {
            "messageID": 3,
            "protocolOp": {
                "searchResDone": {
                    "resultCode": 32,
                    "matchedDN": b"dc=example,dc=com",
                    "diagnosticMessage": b"no such object",
                    "referral": [b"ldap://other.example.com/"],
                }
            },
        },
    ),
    ("ldap-unbind-request.der", LdapMessage(), {"messageID": 4, "protocolOp": {"unbindRequest": ""}}),
    ("ldap-del-request.der", LdapMessage(), {"messageID": 5, "protocolOp": {"delRequest": b"cn=Bob,dc=example,dc=com"}}),
    ("ldap-abandon-request.der", LdapMessage(), {"messageID": 9, "protocolOp": {"abandonRequest": 8}}),
    (
        "ldap-search-result-reference.der",
        LdapMessage(),
        {"messageID": 8, "protocolOp": {"searchResRef": [b"ldap://a.example.com/dc=example,dc=com", b"ldap://b.example.com/"]}},
    ),
    (
        "ldap-intermediate-response.der",
        LdapMessage(),
        {
            "messageID": 10,
            "protocolOp": {"intermediateResponse": {"responseName": b"1.3.6.1.4.1.4203.1.9.1.4", "responseValue": b"\xa0\x00"}},
        },
    ),
    (
        "snmp-get-request.der",
        Message(),
        {
            "version": 1,
            "community": b"public",
            "data": {
                "get-request": {
                    "request-id": 1_414_684_022,
                    "error-status": 0,
                    "error-index": 0,
                    "variable-bindings": [
                        {"name": "1.3.6.1.2.1.1.1.0", "value": {"unSpecified": ""}},
                        {"name": "1.3.6.1.2.1.1.3.0", "value": {"unSpecified": ""}},
                    ],
                }
            },
        },
    ),
    (
        "snmp-response.der",
        Message(),
        {
            "version": 1,
            "community": b"public",
            "data": {
                "response": {
                    "request-id": -1_414_684_022,
                    "error-status": 0,
                    "error-index": 0,
                    "variable-bindings": [
                        {"name": "1.3.6.1.2.1.1.1.0", "value": {"string-value": b"Linux router 6.1"}},
                        {"name": "1.3.6.1.2.1.1.2.0", "value": {"objectID-value": "1.3.6.1.4.1.8072.3.2.10"}},
                        {"name": "1.3.6.1.2.1.1.3.0", "value": {"timeticks-value": 4_294_967_295}},
                        {"name": "1.3.6.1.2.1.2.2.1.10.1", "value": {"counter-value": 3_000_000_000}},
                        {"name": "1.3.6.1.2.1.2.2.1.5.1", "value": {"unsigned-integer-value": 1_000_000_000}},
                        {"name": "1.3.6.1.2.1.4.20.1.1.10.0.0.1", "value": {"ipAddress-value": bytes([10, 0, 0, 1])}},
                        {"name": "1.3.6.1.2.1.31.1.1.1.6.1", "value": {"big-counter-value": 18_446_744_073_709_551_615}},
                        {"name": "1.3.6.1.2.1.1.7.0", "value": {"integer-value": 72}},
                        {"name": "1.3.6.1.4.1.2021.10.1.6.1", "value": {"arbitrary-value": b"\x9f\x78\x04\x3f\x80\x00\x00"}},
                        {"name": "1.3.6.1.2.1.1.9.0", "value": {"noSuchObject": ""}},
                        {"name": "1.3.6.1.2.1.1.9.1", "value": {"noSuchInstance": ""}},
                        {"name": "1.3.6.1.2.1.1.9.2", "value": {"endOfMibView": ""}},
                    ],
                }
            },
        },
    ),
    (
        "snmp-get-bulk-request.der",
        Message(),
        {
            "version": 1,
            "community": b"private",
            "data": {
                "get-bulk-request": {
                    "request-id": 7,
                    "non-repeaters": 1,
                    "max-repetitions": 10,
                    "variable-bindings": [
                        {"name": "1.3.6.1.2.1.1.3.0", "value": {"unSpecified": ""}},
                        {"name": "1.3.6.1.2.1.2.2.1.2", "value": {"unSpecified": ""}},
                    ],
                }
            },
        },
    ),
    (
        "snmp-set-request.der",
        Message(),
        {
            "version": 1,
            "community": b"private",
            "data": {
                "set-request": {
                    "request-id": 8,
                    "error-status": 0,
                    "error-index": 0,
                    "variable-bindings": [
                        {"name": "1.3.6.1.2.1.1.6.0", "value": {"string-value": b"Server room 2"}},
                    ],
                }
            },
        },
    ),
]


def main():
    for name, schema, data in SAMPLES:
        der = encoder.encode(fill(schema.clone(), data))
        again, rest = decoder.decode(der, asn1Spec=schema.clone())
        if rest or encoder.encode(again) != der:
            raise SystemExit(f"{name}: pyasn1 does not read its own encoding back to the same bytes")
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(der)
        print(f"{name}: {len(der)} bytes")


if __name__ == "__main__":
    main()
