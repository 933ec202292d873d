//! Kerberos V5 (RFC 4120 section 5.2 to 5.10, and its appendix A): every message, the
//! plaintext of every encrypted part, the pre-authentication values and the authorization data.
//! The module is `DEFINITIONS EXPLICIT TAGS`, so every field tag wraps its value, and the
//! messages carry APPLICATION tags of their own. The types follow the module's order.
#![allow(dead_code)]

use quarn::asn1::{BitStringRef, GeneralStringRef, GeneralizedTime, OctetStringRef};
use quarn_derive::{Choice, Sequence};

/// `Int32 ::= INTEGER (-2147483648..2147483647)`
pub type Int32 = i32;

/// `UInt32 ::= INTEGER (0..4294967295)`
pub type UInt32 = u32;

/// `Microseconds ::= INTEGER (0..999999)`
pub type Microseconds = u32;

/// `KerberosString ::= GeneralString (IA5String)`
pub type KerberosString<'a> = GeneralStringRef<'a>;

/// `Realm ::= KerberosString`
pub type Realm<'a> = KerberosString<'a>;

/// `PrincipalName ::= SEQUENCE { name-type [0] Int32, name-string [1] SEQUENCE OF KerberosString }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PrincipalName<'a> {
    #[asn1(context_specific = "0")]
    pub name_type: Int32,
    #[asn1(context_specific = "1")]
    pub name_string: Vec<KerberosString<'a>>,
}

/// `KerberosTime ::= GeneralizedTime -- with no fractional seconds`
pub type KerberosTime = GeneralizedTime;

/// `HostAddress ::= SEQUENCE { addr-type [0] Int32, address [1] OCTET STRING }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct HostAddress<'a> {
    #[asn1(context_specific = "0")]
    pub addr_type: Int32,
    #[asn1(context_specific = "1")]
    pub address: OctetStringRef<'a>,
}

/// `HostAddresses ::= SEQUENCE OF HostAddress`
pub type HostAddresses<'a> = Vec<HostAddress<'a>>;

/// `AuthorizationData ::= SEQUENCE OF SEQUENCE { ad-type [0] Int32, ad-data [1] OCTET STRING }`
pub type AuthorizationData<'a> = Vec<AuthorizationDataEntry<'a>>;

/// The element of `AuthorizationData`.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AuthorizationDataEntry<'a> {
    #[asn1(context_specific = "0")]
    pub ad_type: Int32,
    #[asn1(context_specific = "1")]
    pub ad_data: OctetStringRef<'a>,
}

/// `PA-DATA ::= SEQUENCE { padata-type [1] Int32, padata-value [2] OCTET STRING }`. The value
/// holds the DER of the type that `padata-type` names (`PA-ENC-TIMESTAMP` for 2, `AP-REQ` for 1,
/// `ETYPE-INFO2` for 19, ...).
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PaData<'a> {
    #[asn1(context_specific = "1")]
    pub padata_type: Int32,
    #[asn1(context_specific = "2")]
    pub padata_value: OctetStringRef<'a>,
}

/// `KerberosFlags ::= BIT STRING (SIZE (32..MAX))`
pub type KerberosFlags<'a> = BitStringRef<'a>;

/// `EncryptedData ::= SEQUENCE { etype [0] Int32, kvno [1] UInt32 OPTIONAL, cipher [2] OCTET STRING }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EncryptedData<'a> {
    #[asn1(context_specific = "0")]
    pub etype: Int32,
    #[asn1(context_specific = "1", optional = "true")]
    pub kvno: Option<UInt32>,
    #[asn1(context_specific = "2")]
    pub cipher: OctetStringRef<'a>,
}

/// `EncryptionKey ::= SEQUENCE { keytype [0] Int32, keyvalue [1] OCTET STRING }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EncryptionKey<'a> {
    #[asn1(context_specific = "0")]
    pub keytype: Int32,
    #[asn1(context_specific = "1")]
    pub keyvalue: OctetStringRef<'a>,
}

/// `Checksum ::= SEQUENCE { cksumtype [0] Int32, checksum [1] OCTET STRING }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Checksum<'a> {
    #[asn1(context_specific = "0")]
    pub cksumtype: Int32,
    #[asn1(context_specific = "1")]
    pub checksum: OctetStringRef<'a>,
}

/// `Ticket ::= [APPLICATION 1] SEQUENCE { tkt-vno [0] INTEGER (5), realm [1] Realm,
/// sname [2] PrincipalName, enc-part [3] EncryptedData -- EncTicketPart }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "1")]
pub struct Ticket<'a> {
    #[asn1(context_specific = "0")]
    pub tkt_vno: u8,
    #[asn1(context_specific = "1")]
    pub realm: Realm<'a>,
    #[asn1(context_specific = "2")]
    pub sname: PrincipalName<'a>,
    #[asn1(context_specific = "3")]
    pub enc_part: EncryptedData<'a>,
}

/// `EncTicketPart ::= [APPLICATION 3] SEQUENCE { flags [0] TicketFlags, key [1] EncryptionKey,
/// crealm [2] Realm, cname [3] PrincipalName, transited [4] TransitedEncoding,
/// authtime [5] KerberosTime, starttime [6] KerberosTime OPTIONAL, endtime [7] KerberosTime,
/// renew-till [8] KerberosTime OPTIONAL, caddr [9] HostAddresses OPTIONAL,
/// authorization-data [10] AuthorizationData OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "3")]
pub struct EncTicketPart<'a> {
    #[asn1(context_specific = "0")]
    pub flags: TicketFlags<'a>,
    #[asn1(context_specific = "1")]
    pub key: EncryptionKey<'a>,
    #[asn1(context_specific = "2")]
    pub crealm: Realm<'a>,
    #[asn1(context_specific = "3")]
    pub cname: PrincipalName<'a>,
    #[asn1(context_specific = "4")]
    pub transited: TransitedEncoding<'a>,
    #[asn1(context_specific = "5")]
    pub authtime: KerberosTime,
    #[asn1(context_specific = "6", optional = "true")]
    pub starttime: Option<KerberosTime>,
    #[asn1(context_specific = "7")]
    pub endtime: KerberosTime,
    #[asn1(context_specific = "8", optional = "true")]
    pub renew_till: Option<KerberosTime>,
    #[asn1(context_specific = "9", optional = "true")]
    pub caddr: Option<HostAddresses<'a>>,
    #[asn1(context_specific = "10", optional = "true")]
    pub authorization_data: Option<AuthorizationData<'a>>,
}

/// `TicketFlags ::= KerberosFlags`
pub type TicketFlags<'a> = KerberosFlags<'a>;

/// `TransitedEncoding ::= SEQUENCE { tr-type [0] Int32, contents [1] OCTET STRING }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct TransitedEncoding<'a> {
    #[asn1(context_specific = "0")]
    pub tr_type: Int32,
    #[asn1(context_specific = "1")]
    pub contents: OctetStringRef<'a>,
}

/// `AS-REQ ::= [APPLICATION 10] KDC-REQ` and `TGS-REQ ::= [APPLICATION 12] KDC-REQ`, where
/// `KDC-REQ ::= SEQUENCE { pvno [1] INTEGER (5), msg-type [2] INTEGER (10 -- AS -- | 12 -- TGS --),
/// padata [3] SEQUENCE OF PA-DATA OPTIONAL, req-body [4] KDC-REQ-BODY }`: one SEQUENCE of fields
/// under two tags, so one macro writes both types.
macro_rules! kdc_req {
    ($(#[$doc:meta])* $name:ident, $tag:literal) => {
        $(#[$doc])*
        #[derive(Sequence, Clone, Debug, PartialEq, Eq)]
        #[asn1(application = $tag)]
        pub struct $name<'a> {
            /// Protocol version, 5.
            #[asn1(context_specific = "1")]
            pub pvno: u8,
            /// 10 for AS-REQ, 12 for TGS-REQ.
            #[asn1(context_specific = "2")]
            pub msg_type: u8,
            #[asn1(context_specific = "3", optional = "true")]
            pub padata: Option<Vec<PaData<'a>>>,
            #[asn1(context_specific = "4")]
            pub req_body: KdcReqBody<'a>,
        }
    };
}

kdc_req! {
    /// `AS-REQ ::= [APPLICATION 10] KDC-REQ`, the request of the initial (authentication service)
    /// exchange.
    AsReq, "10"
}

kdc_req! {
    /// `TGS-REQ ::= [APPLICATION 12] KDC-REQ`, the request for a service ticket.
    TgsReq, "12"
}

/// `KDC-REQ-BODY ::= SEQUENCE { kdc-options [0] KDCOptions, cname [1] PrincipalName OPTIONAL,
/// realm [2] Realm, sname [3] PrincipalName OPTIONAL, from [4] KerberosTime OPTIONAL,
/// till [5] KerberosTime, rtime [6] KerberosTime OPTIONAL, nonce [7] UInt32,
/// etype [8] SEQUENCE OF Int32, addresses [9] HostAddresses OPTIONAL,
/// enc-authorization-data [10] EncryptedData OPTIONAL, additional-tickets [11] SEQUENCE OF Ticket
/// OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct KdcReqBody<'a> {
    #[asn1(context_specific = "0")]
    pub kdc_options: KdcOptions<'a>,
    #[asn1(context_specific = "1", optional = "true")]
    pub cname: Option<PrincipalName<'a>>,
    #[asn1(context_specific = "2")]
    pub realm: Realm<'a>,
    #[asn1(context_specific = "3", optional = "true")]
    pub sname: Option<PrincipalName<'a>>,
    #[asn1(context_specific = "4", optional = "true")]
    pub from: Option<KerberosTime>,
    #[asn1(context_specific = "5")]
    pub till: KerberosTime,
    #[asn1(context_specific = "6", optional = "true")]
    pub rtime: Option<KerberosTime>,
    #[asn1(context_specific = "7")]
    pub nonce: UInt32,
    /// The encryption types, in order of preference.
    #[asn1(context_specific = "8")]
    pub etype: Vec<Int32>,
    #[asn1(context_specific = "9", optional = "true")]
    pub addresses: Option<HostAddresses<'a>>,
    #[asn1(context_specific = "10", optional = "true")]
    pub enc_authorization_data: Option<EncryptedData<'a>>,
    #[asn1(context_specific = "11", optional = "true")]
    pub additional_tickets: Option<Vec<Ticket<'a>>>,
}

/// `KDCOptions ::= KerberosFlags`
pub type KdcOptions<'a> = KerberosFlags<'a>;

/// `AS-REP ::= [APPLICATION 11] KDC-REP` and `TGS-REP ::= [APPLICATION 13] KDC-REP`, where
/// `KDC-REP ::= SEQUENCE { pvno [0] INTEGER (5), msg-type [1] INTEGER (11 -- AS -- | 13 -- TGS --),
/// padata [2] SEQUENCE OF PA-DATA OPTIONAL, crealm [3] Realm, cname [4] PrincipalName,
/// ticket [5] Ticket, enc-part [6] EncryptedData -- EncASRepPart or EncTGSRepPart }`.
macro_rules! kdc_rep {
    ($(#[$doc:meta])* $name:ident, $tag:literal) => {
        $(#[$doc])*
        #[derive(Sequence, Clone, Debug, PartialEq, Eq)]
        #[asn1(application = $tag)]
        pub struct $name<'a> {
            #[asn1(context_specific = "0")]
            pub pvno: u8,
            /// 11 for AS-REP, 13 for TGS-REP.
            #[asn1(context_specific = "1")]
            pub msg_type: u8,
            #[asn1(context_specific = "2", optional = "true")]
            pub padata: Option<Vec<PaData<'a>>>,
            #[asn1(context_specific = "3")]
            pub crealm: Realm<'a>,
            #[asn1(context_specific = "4")]
            pub cname: PrincipalName<'a>,
            #[asn1(context_specific = "5")]
            pub ticket: Ticket<'a>,
            #[asn1(context_specific = "6")]
            pub enc_part: EncryptedData<'a>,
        }
    };
}

kdc_rep! {
    /// `AS-REP ::= [APPLICATION 11] KDC-REP`, the initial ticket.
    AsRep, "11"
}

kdc_rep! {
    /// `TGS-REP ::= [APPLICATION 13] KDC-REP`, a service ticket.
    TgsRep, "13"
}

/// `EncASRepPart ::= [APPLICATION 25] EncKDCRepPart` and `EncTGSRepPart ::= [APPLICATION 26]
/// EncKDCRepPart`, where `EncKDCRepPart ::= SEQUENCE { key [0] EncryptionKey, last-req [1] LastReq,
/// nonce [2] UInt32, key-expiration [3] KerberosTime OPTIONAL, flags [4] TicketFlags,
/// authtime [5] KerberosTime, starttime [6] KerberosTime OPTIONAL, endtime [7] KerberosTime,
/// renew-till [8] KerberosTime OPTIONAL, srealm [9] Realm, sname [10] PrincipalName,
/// caddr [11] HostAddresses OPTIONAL }`.
macro_rules! enc_kdc_rep_part {
    ($(#[$doc:meta])* $name:ident, $tag:literal) => {
        $(#[$doc])*
        #[derive(Sequence, Clone, Debug, PartialEq, Eq)]
        #[asn1(application = $tag)]
        pub struct $name<'a> {
            #[asn1(context_specific = "0")]
            pub key: EncryptionKey<'a>,
            #[asn1(context_specific = "1")]
            pub last_req: LastReq,
            #[asn1(context_specific = "2")]
            pub nonce: UInt32,
            #[asn1(context_specific = "3", optional = "true")]
            pub key_expiration: Option<KerberosTime>,
            #[asn1(context_specific = "4")]
            pub flags: TicketFlags<'a>,
            #[asn1(context_specific = "5")]
            pub authtime: KerberosTime,
            #[asn1(context_specific = "6", optional = "true")]
            pub starttime: Option<KerberosTime>,
            #[asn1(context_specific = "7")]
            pub endtime: KerberosTime,
            #[asn1(context_specific = "8", optional = "true")]
            pub renew_till: Option<KerberosTime>,
            #[asn1(context_specific = "9")]
            pub srealm: Realm<'a>,
            #[asn1(context_specific = "10")]
            pub sname: PrincipalName<'a>,
            #[asn1(context_specific = "11", optional = "true")]
            pub caddr: Option<HostAddresses<'a>>,
        }
    };
}

enc_kdc_rep_part! {
    /// `EncASRepPart ::= [APPLICATION 25] EncKDCRepPart`, the plaintext of an AS-REP's `enc-part`.
    EncAsRepPart, "25"
}

enc_kdc_rep_part! {
    /// `EncTGSRepPart ::= [APPLICATION 26] EncKDCRepPart`, the plaintext of a TGS-REP's
    /// `enc-part`.
    EncTgsRepPart, "26"
}

/// `LastReq ::= SEQUENCE OF SEQUENCE { lr-type [0] Int32, lr-value [1] KerberosTime }`
pub type LastReq = Vec<LastReqEntry>;

/// The element of `LastReq`.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct LastReqEntry {
    #[asn1(context_specific = "0")]
    pub lr_type: Int32,
    #[asn1(context_specific = "1")]
    pub lr_value: KerberosTime,
}

/// `AP-REQ ::= [APPLICATION 14] SEQUENCE { pvno [0] INTEGER (5), msg-type [1] INTEGER (14),
/// ap-options [2] APOptions, ticket [3] Ticket, authenticator [4] EncryptedData -- Authenticator }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "14")]
pub struct ApReq<'a> {
    #[asn1(context_specific = "0")]
    pub pvno: u8,
    #[asn1(context_specific = "1")]
    pub msg_type: u8,
    #[asn1(context_specific = "2")]
    pub ap_options: ApOptions<'a>,
    #[asn1(context_specific = "3")]
    pub ticket: Ticket<'a>,
    #[asn1(context_specific = "4")]
    pub authenticator: EncryptedData<'a>,
}

/// `APOptions ::= KerberosFlags`
pub type ApOptions<'a> = KerberosFlags<'a>;

/// `Authenticator ::= [APPLICATION 2] SEQUENCE { authenticator-vno [0] INTEGER (5),
/// crealm [1] Realm, cname [2] PrincipalName, cksum [3] Checksum OPTIONAL, cusec [4] Microseconds,
/// ctime [5] KerberosTime, subkey [6] EncryptionKey OPTIONAL, seq-number [7] UInt32 OPTIONAL,
/// authorization-data [8] AuthorizationData OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "2")]
pub struct Authenticator<'a> {
    #[asn1(context_specific = "0")]
    pub authenticator_vno: u8,
    #[asn1(context_specific = "1")]
    pub crealm: Realm<'a>,
    #[asn1(context_specific = "2")]
    pub cname: PrincipalName<'a>,
    #[asn1(context_specific = "3", optional = "true")]
    pub cksum: Option<Checksum<'a>>,
    #[asn1(context_specific = "4")]
    pub cusec: Microseconds,
    #[asn1(context_specific = "5")]
    pub ctime: KerberosTime,
    #[asn1(context_specific = "6", optional = "true")]
    pub subkey: Option<EncryptionKey<'a>>,
    #[asn1(context_specific = "7", optional = "true")]
    pub seq_number: Option<UInt32>,
    #[asn1(context_specific = "8", optional = "true")]
    pub authorization_data: Option<AuthorizationData<'a>>,
}

/// `AP-REP ::= [APPLICATION 15] SEQUENCE { pvno [0] INTEGER (5), msg-type [1] INTEGER (15),
/// enc-part [2] EncryptedData -- EncAPRepPart }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "15")]
pub struct ApRep<'a> {
    #[asn1(context_specific = "0")]
    pub pvno: u8,
    #[asn1(context_specific = "1")]
    pub msg_type: u8,
    #[asn1(context_specific = "2")]
    pub enc_part: EncryptedData<'a>,
}

/// `EncAPRepPart ::= [APPLICATION 27] SEQUENCE { ctime [0] KerberosTime, cusec [1] Microseconds,
/// subkey [2] EncryptionKey OPTIONAL, seq-number [3] UInt32 OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "27")]
pub struct EncApRepPart<'a> {
    #[asn1(context_specific = "0")]
    pub ctime: KerberosTime,
    #[asn1(context_specific = "1")]
    pub cusec: Microseconds,
    #[asn1(context_specific = "2", optional = "true")]
    pub subkey: Option<EncryptionKey<'a>>,
    #[asn1(context_specific = "3", optional = "true")]
    pub seq_number: Option<UInt32>,
}

/// `KRB-SAFE ::= [APPLICATION 20] SEQUENCE { pvno [0] INTEGER (5), msg-type [1] INTEGER (20),
/// safe-body [2] KRB-SAFE-BODY, cksum [3] Checksum }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "20")]
pub struct KrbSafe<'a> {
    #[asn1(context_specific = "0")]
    pub pvno: u8,
    #[asn1(context_specific = "1")]
    pub msg_type: u8,
    #[asn1(context_specific = "2")]
    pub safe_body: KrbSafeBody<'a>,
    #[asn1(context_specific = "3")]
    pub cksum: Checksum<'a>,
}

/// `KRB-SAFE-BODY ::= SEQUENCE { user-data [0] OCTET STRING, timestamp [1] KerberosTime OPTIONAL,
/// usec [2] Microseconds OPTIONAL, seq-number [3] UInt32 OPTIONAL, s-address [4] HostAddress,
/// r-address [5] HostAddress OPTIONAL }`; `EncKrbPrivPart` holds the same fields.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct KrbSafeBody<'a> {
    #[asn1(context_specific = "0")]
    pub user_data: OctetStringRef<'a>,
    #[asn1(context_specific = "1", optional = "true")]
    pub timestamp: Option<KerberosTime>,
    #[asn1(context_specific = "2", optional = "true")]
    pub usec: Option<Microseconds>,
    #[asn1(context_specific = "3", optional = "true")]
    pub seq_number: Option<UInt32>,
    #[asn1(context_specific = "4")]
    pub s_address: HostAddress<'a>,
    #[asn1(context_specific = "5", optional = "true")]
    pub r_address: Option<HostAddress<'a>>,
}

/// `KRB-PRIV ::= [APPLICATION 21] SEQUENCE { pvno [0] INTEGER (5), msg-type [1] INTEGER (21),
/// enc-part [3] EncryptedData -- EncKrbPrivPart }`; the RFC leaves `[2]` unused.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "21")]
pub struct KrbPriv<'a> {
    #[asn1(context_specific = "0")]
    pub pvno: u8,
    #[asn1(context_specific = "1")]
    pub msg_type: u8,
    #[asn1(context_specific = "3")]
    pub enc_part: EncryptedData<'a>,
}

/// `EncKrbPrivPart ::= [APPLICATION 28] SEQUENCE { user-data [0] OCTET STRING,
/// timestamp [1] KerberosTime OPTIONAL, usec [2] Microseconds OPTIONAL,
/// seq-number [3] UInt32 OPTIONAL, s-address [4] HostAddress, r-address [5] HostAddress OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "28")]
pub struct EncKrbPrivPart<'a> {
    #[asn1(context_specific = "0")]
    pub user_data: OctetStringRef<'a>,
    #[asn1(context_specific = "1", optional = "true")]
    pub timestamp: Option<KerberosTime>,
    #[asn1(context_specific = "2", optional = "true")]
    pub usec: Option<Microseconds>,
    #[asn1(context_specific = "3", optional = "true")]
    pub seq_number: Option<UInt32>,
    #[asn1(context_specific = "4")]
    pub s_address: HostAddress<'a>,
    #[asn1(context_specific = "5", optional = "true")]
    pub r_address: Option<HostAddress<'a>>,
}

/// `KRB-CRED ::= [APPLICATION 22] SEQUENCE { pvno [0] INTEGER (5), msg-type [1] INTEGER (22),
/// tickets [2] SEQUENCE OF Ticket, enc-part [3] EncryptedData -- EncKrbCredPart }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "22")]
pub struct KrbCred<'a> {
    #[asn1(context_specific = "0")]
    pub pvno: u8,
    #[asn1(context_specific = "1")]
    pub msg_type: u8,
    #[asn1(context_specific = "2")]
    pub tickets: Vec<Ticket<'a>>,
    #[asn1(context_specific = "3")]
    pub enc_part: EncryptedData<'a>,
}

/// `EncKrbCredPart ::= [APPLICATION 29] SEQUENCE { ticket-info [0] SEQUENCE OF KrbCredInfo,
/// nonce [1] UInt32 OPTIONAL, timestamp [2] KerberosTime OPTIONAL, usec [3] Microseconds OPTIONAL,
/// s-address [4] HostAddress OPTIONAL, r-address [5] HostAddress OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "29")]
pub struct EncKrbCredPart<'a> {
    #[asn1(context_specific = "0")]
    pub ticket_info: Vec<KrbCredInfo<'a>>,
    #[asn1(context_specific = "1", optional = "true")]
    pub nonce: Option<UInt32>,
    #[asn1(context_specific = "2", optional = "true")]
    pub timestamp: Option<KerberosTime>,
    #[asn1(context_specific = "3", optional = "true")]
    pub usec: Option<Microseconds>,
    #[asn1(context_specific = "4", optional = "true")]
    pub s_address: Option<HostAddress<'a>>,
    #[asn1(context_specific = "5", optional = "true")]
    pub r_address: Option<HostAddress<'a>>,
}

/// `KrbCredInfo ::= SEQUENCE { key [0] EncryptionKey, prealm [1] Realm OPTIONAL,
/// pname [2] PrincipalName OPTIONAL, flags [3] TicketFlags OPTIONAL,
/// authtime [4] KerberosTime OPTIONAL, starttime [5] KerberosTime OPTIONAL,
/// endtime [6] KerberosTime OPTIONAL, renew-till [7] KerberosTime OPTIONAL,
/// srealm [8] Realm OPTIONAL, sname [9] PrincipalName OPTIONAL, caddr [10] HostAddresses OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct KrbCredInfo<'a> {
    #[asn1(context_specific = "0")]
    pub key: EncryptionKey<'a>,
    #[asn1(context_specific = "1", optional = "true")]
    pub prealm: Option<Realm<'a>>,
    #[asn1(context_specific = "2", optional = "true")]
    pub pname: Option<PrincipalName<'a>>,
    #[asn1(context_specific = "3", optional = "true")]
    pub flags: Option<TicketFlags<'a>>,
    #[asn1(context_specific = "4", optional = "true")]
    pub authtime: Option<KerberosTime>,
    #[asn1(context_specific = "5", optional = "true")]
    pub starttime: Option<KerberosTime>,
    #[asn1(context_specific = "6", optional = "true")]
    pub endtime: Option<KerberosTime>,
    #[asn1(context_specific = "7", optional = "true")]
    pub renew_till: Option<KerberosTime>,
    #[asn1(context_specific = "8", optional = "true")]
    pub srealm: Option<Realm<'a>>,
    #[asn1(context_specific = "9", optional = "true")]
    pub sname: Option<PrincipalName<'a>>,
    #[asn1(context_specific = "10", optional = "true")]
    pub caddr: Option<HostAddresses<'a>>,
}

/// `KRB-ERROR ::= [APPLICATION 30] SEQUENCE { pvno [0] INTEGER (5), msg-type [1] INTEGER (30),
/// ctime [2] KerberosTime OPTIONAL, cusec [3] Microseconds OPTIONAL, stime [4] KerberosTime,
/// susec [5] Microseconds, error-code [6] Int32, crealm [7] Realm OPTIONAL,
/// cname [8] PrincipalName OPTIONAL, realm [9] Realm -- service realm,
/// sname [10] PrincipalName -- service name, e-text [11] KerberosString OPTIONAL,
/// e-data [12] OCTET STRING OPTIONAL }`. The `e-data` of KDC_ERR_PREAUTH_REQUIRED (25) is a
/// `METHOD-DATA`.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "30")]
pub struct KrbError<'a> {
    #[asn1(context_specific = "0")]
    pub pvno: u8,
    #[asn1(context_specific = "1")]
    pub msg_type: u8,
    #[asn1(context_specific = "2", optional = "true")]
    pub ctime: Option<KerberosTime>,
    #[asn1(context_specific = "3", optional = "true")]
    pub cusec: Option<Microseconds>,
    #[asn1(context_specific = "4")]
    pub stime: KerberosTime,
    #[asn1(context_specific = "5")]
    pub susec: Microseconds,
    #[asn1(context_specific = "6")]
    pub error_code: Int32,
    #[asn1(context_specific = "7", optional = "true")]
    pub crealm: Option<Realm<'a>>,
    #[asn1(context_specific = "8", optional = "true")]
    pub cname: Option<PrincipalName<'a>>,
    #[asn1(context_specific = "9")]
    pub realm: Realm<'a>,
    #[asn1(context_specific = "10")]
    pub sname: PrincipalName<'a>,
    #[asn1(context_specific = "11", optional = "true")]
    pub e_text: Option<KerberosString<'a>>,
    #[asn1(context_specific = "12", optional = "true")]
    pub e_data: Option<OctetStringRef<'a>>,
}

/// `METHOD-DATA ::= SEQUENCE OF PA-DATA`
pub type MethodData<'a> = Vec<PaData<'a>>;

/// `TYPED-DATA ::= SEQUENCE SIZE (1..MAX) OF SEQUENCE { data-type [0] Int32,
/// data-value [1] OCTET STRING OPTIONAL }`
pub type TypedData<'a> = Vec<TypedDataEntry<'a>>;

/// The element of `TYPED-DATA`.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct TypedDataEntry<'a> {
    #[asn1(context_specific = "0")]
    pub data_type: Int32,
    #[asn1(context_specific = "1", optional = "true")]
    pub data_value: Option<OctetStringRef<'a>>,
}

/// `PA-ENC-TIMESTAMP ::= EncryptedData -- PA-ENC-TS-ENC`
pub type PaEncTimestamp<'a> = EncryptedData<'a>;

/// `PA-ENC-TS-ENC ::= SEQUENCE { patimestamp [0] KerberosTime -- client's time,
/// pausec [1] Microseconds OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PaEncTsEnc {
    #[asn1(context_specific = "0")]
    pub patimestamp: KerberosTime,
    #[asn1(context_specific = "1", optional = "true")]
    pub pausec: Option<Microseconds>,
}

/// `ETYPE-INFO-ENTRY ::= SEQUENCE { etype [0] Int32, salt [1] OCTET STRING OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EtypeInfoEntry<'a> {
    #[asn1(context_specific = "0")]
    pub etype: Int32,
    #[asn1(context_specific = "1", optional = "true")]
    pub salt: Option<OctetStringRef<'a>>,
}

/// `ETYPE-INFO ::= SEQUENCE OF ETYPE-INFO-ENTRY`
pub type EtypeInfo<'a> = Vec<EtypeInfoEntry<'a>>;

/// `ETYPE-INFO2-ENTRY ::= SEQUENCE { etype [0] Int32, salt [1] KerberosString OPTIONAL,
/// s2kparams [2] OCTET STRING OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EtypeInfo2Entry<'a> {
    #[asn1(context_specific = "0")]
    pub etype: Int32,
    #[asn1(context_specific = "1", optional = "true")]
    pub salt: Option<KerberosString<'a>>,
    #[asn1(context_specific = "2", optional = "true")]
    pub s2kparams: Option<OctetStringRef<'a>>,
}

/// `ETYPE-INFO2 ::= SEQUENCE SIZE (1..MAX) OF ETYPE-INFO2-ENTRY`
pub type EtypeInfo2<'a> = Vec<EtypeInfo2Entry<'a>>;

/// `AD-IF-RELEVANT ::= AuthorizationData`
pub type AdIfRelevant<'a> = AuthorizationData<'a>;

/// `AD-KDCIssued ::= SEQUENCE { ad-checksum [0] Checksum, i-realm [1] Realm OPTIONAL,
/// i-sname [2] PrincipalName OPTIONAL, elements [3] AuthorizationData }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AdKdcIssued<'a> {
    #[asn1(context_specific = "0")]
    pub ad_checksum: Checksum<'a>,
    #[asn1(context_specific = "1", optional = "true")]
    pub i_realm: Option<Realm<'a>>,
    #[asn1(context_specific = "2", optional = "true")]
    pub i_sname: Option<PrincipalName<'a>>,
    #[asn1(context_specific = "3")]
    pub elements: AuthorizationData<'a>,
}

/// `AD-AND-OR ::= SEQUENCE { condition-count [0] Int32, elements [1] AuthorizationData }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AdAndOr<'a> {
    #[asn1(context_specific = "0")]
    pub condition_count: Int32,
    #[asn1(context_specific = "1")]
    pub elements: AuthorizationData<'a>,
}

/// `AD-MANDATORY-FOR-KDC ::= AuthorizationData`
pub type AdMandatoryForKdc<'a> = AuthorizationData<'a>;

/// Not in the module: any of the messages, told apart by their APPLICATION tags, as a receiver
/// that reads whatever arrives decodes them.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum KerberosMessage<'a> {
    AsReq(AsReq<'a>),
    AsRep(AsRep<'a>),
    TgsReq(TgsReq<'a>),
    TgsRep(TgsRep<'a>),
    ApReq(ApReq<'a>),
    ApRep(ApRep<'a>),
    KrbSafe(KrbSafe<'a>),
    KrbPriv(KrbPriv<'a>),
    KrbCred(KrbCred<'a>),
    KrbError(KrbError<'a>),
}
