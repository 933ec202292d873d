//! Kerberos, LDAP and SNMP messages encoded by pyasn1 (`tests/data/protocols/`, made by
//! `make_protocols.py` there), decoded through the derived types of `examples/protocols/`. Each
//! file decodes to the value the script wrote, that value built here encodes to the file byte for
//! byte, and what was decoded encodes to the file again; for the plaintext parts and the rarer
//! Kerberos types, the decoded value is checked field by field.

#[path = "../examples/protocols/kerberos.rs"]
mod kerberos;
#[path = "../examples/protocols/ldap.rs"]
mod ldap;
#[path = "../examples/protocols/snmp.rs"]
mod snmp;

use std::fmt::Debug;
use std::path::PathBuf;

use quarn::asn1::{
    BitStringRef, DateTime, GeneralStringRef, GeneralizedTime, Null, ObjectIdentifier,
    OctetStringRef, SetOf,
};
use quarn::{Decode, Encode};

fn sample(name: &str) -> Vec<u8> {
    let path = PathBuf::from(env!("CARGO_MANIFEST_DIR"))
        .join("tests/data/protocols")
        .join(name);
    std::fs::read(&path).unwrap_or_else(|err| panic!("{}: {err}", path.display()))
}

/// The file decodes to `expected`, and both it and `expected` encode to the file.
fn check<'a, T>(name: &str, der: &'a [u8], expected: &T)
where
    T: Decode<'a> + Encode + PartialEq + Debug,
{
    let decoded = T::from_der(der).unwrap_or_else(|err| panic!("{name}: {err}"));
    assert_eq!(&decoded, expected, "{name}: decoded value");
    assert_eq!(decoded.to_der().unwrap(), der, "{name}: re-encoding");
    assert_eq!(
        expected.to_der().unwrap(),
        der,
        "{name}: encoding the value built here"
    );
}

/// The file decodes to a `T`, which encodes to the file again.
fn round_trip<'a, T>(name: &str, der: &'a [u8]) -> T
where
    T: Decode<'a> + Encode + Debug,
{
    let decoded = T::from_der(der).unwrap_or_else(|err| panic!("{name}: {err}"));
    assert_eq!(decoded.to_der().unwrap(), der, "{name}: re-encoding");
    decoded
}

fn octets(bytes: &[u8]) -> OctetStringRef<'_> {
    OctetStringRef::new(bytes).unwrap()
}

fn oid(text: &str) -> ObjectIdentifier {
    text.parse().unwrap()
}

mod kerberos_messages {
    use super::kerberos::*;
    use super::*;

    fn text(text: &str) -> GeneralStringRef<'_> {
        GeneralStringRef::new(text).unwrap()
    }

    fn principal<'a>(name_type: i32, names: &[&'a str]) -> PrincipalName<'a> {
        PrincipalName {
            name_type,
            name_string: names.iter().map(|name| text(name)).collect(),
        }
    }

    fn time(year: u16, month: u8, day: u8, hour: u8, minute: u8, second: u8) -> KerberosTime {
        GeneralizedTime::from_date_time(
            DateTime::new(year, month, day, hour, minute, second).unwrap(),
        )
    }

    const CIPHER: [u8; 32] = {
        let mut bytes = [0; 32];
        let mut i = 0;
        while i < 32 {
            bytes[i] = 0x20 + i as u8;
            i += 1;
        }
        bytes
    };

    fn ticket() -> Ticket<'static> {
        Ticket {
            tkt_vno: 5,
            realm: text("EXAMPLE.COM"),
            sname: principal(2, &["krbtgt", "EXAMPLE.COM"]),
            enc_part: EncryptedData {
                etype: 18,
                kvno: Some(2),
                cipher: octets(&CIPHER),
            },
        }
    }

    fn body<'a>(
        kdc_options: &'a [u8],
        realm: &'a str,
        till: KerberosTime,
        nonce: u32,
        etype: Vec<i32>,
    ) -> KdcReqBody<'a> {
        KdcReqBody {
            kdc_options: BitStringRef::new(0, kdc_options).unwrap(),
            cname: None,
            realm: text(realm),
            sname: None,
            from: None,
            till,
            rtime: None,
            nonce,
            etype,
            addresses: None,
            enc_authorization_data: None,
            additional_tickets: None,
        }
    }

    #[test]
    fn requests_and_tickets_of_pyasn1_round_trip() {
        let as_req = AsReq {
            pvno: 5,
            msg_type: 10,
            padata: Some(vec![
                PaData {
                    padata_type: 149,
                    padata_value: octets(b""),
                },
                PaData {
                    padata_type: 128,
                    padata_value: octets(&[0x30, 0x05, 0xa0, 0x03, 0x01, 0x01, 0xff]),
                },
            ]),
            req_body: KdcReqBody {
                cname: Some(principal(1, &["alice"])),
                sname: Some(principal(2, &["krbtgt", "EXAMPLE.COM"])),
                rtime: Some(time(2026, 12, 28, 10, 15, 0)),
                ..body(
                    &[0x50, 0x80, 0x00, 0x10],
                    "EXAMPLE.COM",
                    time(2037, 9, 13, 2, 48, 5),
                    1_837_472_635,
                    vec![18, 17, 20, 19, 16, 23, -135],
                )
            },
        };
        check(
            "kerberos-as-req.der",
            &sample("kerberos-as-req.der"),
            &as_req,
        );

        let address = [192, 0, 2, 7];
        let tgs_req = TgsReq {
            pvno: 5,
            msg_type: 12,
            padata: None,
            req_body: KdcReqBody {
                sname: Some(principal(3, &["host", "db.example.com"])),
                from: Some(time(2026, 12, 21, 10, 15, 0)),
                addresses: Some(vec![HostAddress {
                    addr_type: 2,
                    address: octets(&address),
                }]),
                enc_authorization_data: Some(EncryptedData {
                    etype: 18,
                    kvno: None,
                    cipher: octets(&[0xde, 0xad, 0xbe, 0xef]),
                }),
                additional_tickets: Some(vec![ticket()]),
                ..body(
                    &[0x40, 0x01, 0x00, 0x00],
                    "EXAMPLE.COM",
                    time(2026, 12, 22, 10, 15, 0),
                    4_294_967_295 / 3,
                    vec![18],
                )
            },
        };
        check(
            "kerberos-tgs-req.der",
            &sample("kerberos-tgs-req.der"),
            &tgs_req,
        );
        check(
            "kerberos-ticket.der",
            &sample("kerberos-ticket.der"),
            &ticket(),
        );
    }

    /// The plaintext of the encrypted parts, the messages that no client of the interop test
    /// sends, and the values carried in OCTET STRINGs: each decodes and encodes to the file again.
    #[test]
    fn plaintext_parts_and_rarer_messages_of_pyasn1_round_trip() {
        let der = sample("kerberos-enc-ticket-part.der");
        let part: EncTicketPart<'_> = round_trip("kerberos-enc-ticket-part.der", &der);
        assert_eq!(part.key.keytype, 18);
        assert_eq!(part.cname, principal(1, &["alice"]));
        assert_eq!(part.transited.contents.as_bytes(), b"EDU,MIT.,ATHENA.");
        assert_eq!(part.renew_till, Some(time(2026, 12, 28, 10, 15, 0)));
        assert_eq!(part.authorization_data.unwrap()[0].ad_type, 1);

        let der = sample("kerberos-enc-as-rep-part.der");
        let part: EncAsRepPart<'_> = round_trip("kerberos-enc-as-rep-part.der", &der);
        assert_eq!(part.last_req[0].lr_value, time(2026, 12, 21, 10, 15, 0));
        assert_eq!(part.nonce, 1_837_472_635);
        assert_eq!(part.sname, principal(2, &["krbtgt", "EXAMPLE.COM"]));
        assert!(
            EncTgsRepPart::from_der(&der).is_err(),
            "[APPLICATION 25] is not 26"
        );

        let der = sample("kerberos-authenticator.der");
        let authenticator: Authenticator<'_> = round_trip("kerberos-authenticator.der", &der);
        assert_eq!(authenticator.cusec, 999_999);
        assert_eq!(authenticator.seq_number, Some(u32::MAX));
        assert_eq!(authenticator.cksum.unwrap().cksumtype, 16);

        let der = sample("kerberos-enc-ap-rep-part.der");
        let part: EncApRepPart<'_> = round_trip("kerberos-enc-ap-rep-part.der", &der);
        assert_eq!((part.cusec, part.seq_number), (17, Some(0)));

        let der = sample("kerberos-krb-safe.der");
        let safe: KrbSafe<'_> = round_trip("kerberos-krb-safe.der", &der);
        assert_eq!(safe.safe_body.user_data.as_bytes(), b"hello");
        assert_eq!(safe.safe_body.r_address, None);

        let der = sample("kerberos-enc-krb-priv-part.der");
        let part: EncKrbPrivPart<'_> = round_trip("kerberos-enc-krb-priv-part.der", &der);
        assert_eq!(part.r_address.unwrap().address.as_bytes(), [127, 0, 0, 2]);

        let der = sample("kerberos-krb-cred.der");
        let cred: KrbCred<'_> = round_trip("kerberos-krb-cred.der", &der);
        assert_eq!(cred.tickets, [ticket()]);
        let der = sample("kerberos-enc-krb-cred-part.der");
        let part: EncKrbCredPart<'_> = round_trip("kerberos-enc-krb-cred-part.der", &der);
        let info = &part.ticket_info[0];
        assert_eq!(
            (info.authtime, info.endtime),
            (None, Some(time(2026, 12, 22, 10, 15, 0)))
        );
        assert_eq!(
            (part.nonce, part.usec, part.timestamp),
            (Some(7), Some(0), None)
        );

        let der = sample("kerberos-pa-enc-ts-enc.der");
        let timestamp: PaEncTsEnc = round_trip("kerberos-pa-enc-ts-enc.der", &der);
        assert_eq!(timestamp.pausec, Some(123_456));

        let der = sample("kerberos-ad-kdc-issued.der");
        let issued: AdKdcIssued<'_> = round_trip("kerberos-ad-kdc-issued.der", &der);
        assert_eq!((issued.i_sname, issued.elements.len()), (None, 2));
        let der = sample("kerberos-ad-and-or.der");
        let either: AdAndOr<'_> = round_trip("kerberos-ad-and-or.der", &der);
        assert_eq!(either.elements[1].ad_data.as_bytes(), b"two");

        let der = sample("kerberos-typed-data.der");
        let typed: TypedData<'_> = round_trip("kerberos-typed-data.der", &der);
        assert_eq!(typed[1].data_value, None);
        let der = sample("kerberos-etype-info.der");
        let info: EtypeInfo<'_> = round_trip("kerberos-etype-info.der", &der);
        assert_eq!(info[1].salt.unwrap().as_bytes(), b"EXAMPLE.COMalice");
    }

    #[test]
    fn one_request_is_not_taken_for_the_other() {
        // The two requests share their fields and differ in the APPLICATION tag alone.
        let as_req = sample("kerberos-as-req.der");
        assert!(TgsReq::from_der(&as_req).is_err());
        assert!(AsReq::from_der(&sample("kerberos-tgs-req.der")).is_err());
        // KerberosString holds IA5 characters only.
        let mut not_ia5 = sample("kerberos-ticket.der");
        let realm = not_ia5
            .windows(11)
            .position(|w| w == b"EXAMPLE.COM")
            .unwrap();
        not_ia5[realm] = 0xc5;
        assert!(Ticket::from_der(&not_ia5).is_err());
    }
}

mod ldap_messages {
    use super::ldap::*;
    use super::*;

    fn message(message_id: u32, protocol_op: ProtocolOp<'static>) -> LdapMessage<'static> {
        LdapMessage {
            message_id,
            protocol_op,
            controls: None,
        }
    }

    fn filters(filters: Vec<Filter<'static>>) -> SetOf<Filter<'static>> {
        SetOf::try_from(filters).unwrap()
    }

    fn not(filter: Filter<'static>) -> Filter<'static> {
        Filter::Not(Box::new(filter))
    }

    fn assertion(
        attribute: &'static [u8],
        value: &'static [u8],
    ) -> AttributeValueAssertion<'static> {
        AttributeValueAssertion {
            attribute_desc: octets(attribute),
            assertion_value: octets(value),
        }
    }

    #[test]
    fn binds_searches_and_results_of_pyasn1_round_trip() {
        let cases: Vec<(&str, LdapMessage<'static>)> = vec![
            (
                "ldap-bind-request.der",
                message(
                    1,
                    ProtocolOp::BindRequest(BindRequest {
                        version: 3,
                        name: octets(b"cn=admin,dc=example,dc=com"),
                        authentication: AuthenticationChoice::Simple(octets(b"secret")),
                    }),
                ),
            ),
            (
                "ldap-bind-request-sasl.der",
                LdapMessage {
                    controls: Some(vec![Control {
                        control_type: octets(b"1.3.6.1.4.1.42.2.27.8.5.1"),
                        criticality: true,
                        control_value: None,
                    }]),
                    ..message(
                        2,
                        ProtocolOp::BindRequest(BindRequest {
                            version: 3,
                            name: octets(b""),
                            authentication: AuthenticationChoice::Sasl(SaslCredentials {
                                mechanism: octets(b"EXTERNAL"),
                                credentials: None,
                            }),
                        }),
                    )
                },
            ),
            (
                "ldap-bind-response.der",
                message(
                    1,
                    ProtocolOp::BindResponse(BindResponse {
                        result_code: ResultCode::Success,
                        matched_dn: octets(b""),
                        diagnostic_message: octets(b""),
                        referral: None,
                        server_sasl_creds: Some(octets(&[1, 2])),
                    }),
                ),
            ),
            (
                "ldap-search-request.der",
                message(
                    3,
                    ProtocolOp::SearchRequest(SearchRequest {
                        base_object: octets(b"dc=example,dc=com"),
                        scope: Scope::WholeSubtree,
                        deref_aliases: DerefAliases::Never,
                        size_limit: 500,
                        time_limit: 30,
                        types_only: false,
                        filter: Filter::And(filters(vec![
                            Filter::EqualityMatch(assertion(b"objectClass", b"person")),
                            Filter::Or(filters(vec![
                                Filter::Substrings(SubstringFilter {
                                    attribute_type: octets(b"cn"),
                                    substrings: vec![
                                        Substring::Initial(octets(b"Al")),
                                        Substring::Any(octets(b"i")),
                                        Substring::Final(octets(b"e")),
                                    ],
                                }),
                                Filter::Present(octets(b"mail")),
                                Filter::GreaterOrEqual(assertion(b"uidNumber", b"1000")),
                            ])),
                        ])),
                        attributes: vec![octets(b"cn"), octets(b"mail")],
                    }),
                ),
            ),
            (
                "ldap-search-request-not.der",
                message(
                    6,
                    ProtocolOp::SearchRequest(SearchRequest {
                        base_object: octets(b"ou=people,dc=example,dc=com"),
                        scope: Scope::SingleLevel,
                        deref_aliases: DerefAliases::Always,
                        size_limit: 0,
                        time_limit: 0,
                        types_only: true,
                        // (&(objectClass=person)(!(|(uid=root)(!(!(cn=admin))))))
                        filter: Filter::And(filters(vec![
                            Filter::EqualityMatch(assertion(b"objectClass", b"person")),
                            not(Filter::Or(filters(vec![
                                Filter::EqualityMatch(assertion(b"uid", b"root")),
                                not(not(Filter::EqualityMatch(assertion(b"cn", b"admin")))),
                            ]))),
                        ])),
                        attributes: vec![],
                    }),
                ),
            ),
            (
                "ldap-search-result-entry.der",
                message(
                    3,
                    ProtocolOp::SearchResEntry(SearchResultEntry {
                        object_name: octets(b"cn=Alice,dc=example,dc=com"),
                        attributes: vec![
                            PartialAttribute {
                                attribute_type: octets(b"cn"),
                                vals: SetOf::try_from(vec![
                                    octets(b"Alice Liddell"),
                                    octets(b"Alice"),
                                ])
                                .unwrap(),
                            },
                            PartialAttribute {
                                attribute_type: octets(b"mail"),
                                vals: SetOf::try_from(vec![octets(b"alice@example.com")]).unwrap(),
                            },
                        ],
                    }),
                ),
            ),
            (
                "ldap-search-result-done.der",
                message(
                    3,
                    ProtocolOp::SearchResDone(SearchResultDone {
                        result_code: ResultCode::NoSuchObject,
                        matched_dn: octets(b"dc=example,dc=com"),
                        diagnostic_message: octets(b"no such object"),
                        referral: Some(vec![octets(b"ldap://other.example.com/")]),
                    }),
                ),
            ),
            (
                "ldap-unbind-request.der",
                message(4, ProtocolOp::UnbindRequest(Null)),
            ),
            (
                "ldap-del-request.der",
                message(
                    5,
                    ProtocolOp::DelRequest(octets(b"cn=Bob,dc=example,dc=com")),
                ),
            ),
            (
                "ldap-abandon-request.der",
                message(9, ProtocolOp::AbandonRequest(8)),
            ),
            (
                "ldap-search-result-reference.der",
                message(
                    8,
                    ProtocolOp::SearchResRef(vec![
                        octets(b"ldap://a.example.com/dc=example,dc=com"),
                        octets(b"ldap://b.example.com/"),
                    ]),
                ),
            ),
            (
                "ldap-intermediate-response.der",
                message(
                    10,
                    ProtocolOp::IntermediateResponse(IntermediateResponse {
                        response_name: Some(octets(b"1.3.6.1.4.1.4203.1.9.1.4")),
                        response_value: Some(octets(&[0xa0, 0x00])),
                    }),
                ),
            ),
        ];
        for (name, expected) in &cases {
            check(name, &sample(name), expected);
        }
    }

    #[test]
    fn an_operation_is_known_by_its_application_tag() {
        // BindRequest [APPLICATION 0] retagged as SearchRequest [APPLICATION 3] no longer decodes;
        // under a tag that no operation has, [APPLICATION 26], it is an operation added after the
        // extension marker, kept as it came.
        let der = sample("ldap-bind-request.der");
        let op = der.iter().position(|&byte| byte == 0x60).unwrap();
        let mut search = der.clone();
        search[op] = 0x63;
        assert!(LdapMessage::from_der(&search).is_err());
        let mut unlisted = der.clone();
        unlisted[op] = 0x7a;
        let message = LdapMessage::from_der(&unlisted).unwrap();
        let ProtocolOp::Other(raw) = &message.protocol_op else {
            panic!("{message:?}");
        };
        assert_eq!(raw.tag().number(), quarn::TagNumber::N26);
        assert_eq!(message.to_der().unwrap(), unlisted);
    }
}

mod snmp_messages {
    use super::snmp::*;
    use super::*;

    fn simple(value: SimpleSyntax<'static>) -> VarBindValue<'static> {
        VarBindValue::Value(ObjectSyntax::Simple(value))
    }

    fn application(value: ApplicationSyntax<'static>) -> VarBindValue<'static> {
        VarBindValue::Value(ObjectSyntax::ApplicationWide(value))
    }

    fn bind(name: &str, value: VarBindValue<'static>) -> VarBind<'static> {
        VarBind {
            name: oid(name),
            value,
        }
    }

    fn pdu(request_id: i32, variable_bindings: Vec<VarBind<'static>>) -> Pdu<'static> {
        Pdu {
            request_id,
            error_status: ErrorStatus::NoError,
            error_index: 0,
            variable_bindings,
        }
    }

    fn message(community: &'static [u8], data: Pdus<'static>) -> Message<'static> {
        Message {
            version: 1,
            community: octets(community),
            data,
        }
    }

    #[test]
    fn requests_and_responses_of_pyasn1_round_trip() {
        let unspecified = |name| bind(name, VarBindValue::UnSpecified(Null));
        let cases: Vec<(&str, Message<'static>)> = vec![
            (
                "snmp-get-request.der",
                message(
                    b"public",
                    Pdus::GetRequest(pdu(
                        1_414_684_022,
                        vec![
                            unspecified("1.3.6.1.2.1.1.1.0"),
                            unspecified("1.3.6.1.2.1.1.3.0"),
                        ],
                    )),
                ),
            ),
            (
                "snmp-response.der",
                message(
                    b"public",
                    Pdus::Response(pdu(
                        -1_414_684_022,
                        vec![
                            bind(
                                "1.3.6.1.2.1.1.1.0",
                                simple(SimpleSyntax::String(octets(b"Linux router 6.1"))),
                            ),
                            bind(
                                "1.3.6.1.2.1.1.2.0",
                                simple(SimpleSyntax::ObjectId(oid("1.3.6.1.4.1.8072.3.2.10"))),
                            ),
                            bind(
                                "1.3.6.1.2.1.1.3.0",
                                application(ApplicationSyntax::Timeticks(u32::MAX)),
                            ),
                            bind(
                                "1.3.6.1.2.1.2.2.1.10.1",
                                application(ApplicationSyntax::Counter(3_000_000_000)),
                            ),
                            bind(
                                "1.3.6.1.2.1.2.2.1.5.1",
                                application(ApplicationSyntax::UnsignedInteger(1_000_000_000)),
                            ),
                            bind(
                                "1.3.6.1.2.1.4.20.1.1.10.0.0.1",
                                application(ApplicationSyntax::IpAddress(octets(&[10, 0, 0, 1]))),
                            ),
                            bind(
                                "1.3.6.1.2.1.31.1.1.1.6.1",
                                application(ApplicationSyntax::BigCounter(u64::MAX)),
                            ),
                            bind("1.3.6.1.2.1.1.7.0", simple(SimpleSyntax::Integer(72))),
                            bind(
                                "1.3.6.1.4.1.2021.10.1.6.1",
                                application(ApplicationSyntax::Arbitrary(octets(&[
                                    0x9f, 0x78, 0x04, 0x3f, 0x80, 0x00, 0x00,
                                ]))),
                            ),
                            bind("1.3.6.1.2.1.1.9.0", VarBindValue::NoSuchObject(Null)),
                            bind("1.3.6.1.2.1.1.9.1", VarBindValue::NoSuchInstance(Null)),
                            bind("1.3.6.1.2.1.1.9.2", VarBindValue::EndOfMibView(Null)),
                        ],
                    )),
                ),
            ),
            (
                "snmp-get-bulk-request.der",
                message(
                    b"private",
                    Pdus::GetBulkRequest(BulkPdu {
                        request_id: 7,
                        non_repeaters: 1,
                        max_repetitions: 10,
                        variable_bindings: vec![
                            unspecified("1.3.6.1.2.1.1.3.0"),
                            unspecified("1.3.6.1.2.1.2.2.1.2"),
                        ],
                    }),
                ),
            ),
            (
                "snmp-set-request.der",
                message(
                    b"private",
                    Pdus::SetRequest(pdu(
                        8,
                        vec![bind(
                            "1.3.6.1.2.1.1.6.0",
                            simple(SimpleSyntax::String(octets(b"Server room 2"))),
                        )],
                    )),
                ),
            ),
        ];
        for (name, expected) in &cases {
            check(name, &sample(name), expected);
        }
    }

    #[test]
    fn application_types_keep_apart_from_universal_ones() {
        // Counter32 3000000000 as [APPLICATION 1], then with the INTEGER tag: only the first is
        // a Counter32, and an INTEGER that large does not fit the `Integer` alternative.
        let cases: [(&[u8], Option<VarBindValue>); 2] = [
            (
                &[0x41, 0x05, 0x00, 0xb2, 0xd0, 0x5e, 0x00],
                Some(application(ApplicationSyntax::Counter(3_000_000_000))),
            ),
            (&[0x02, 0x05, 0x00, 0xb2, 0xd0, 0x5e, 0x00], None),
        ];
        for (der, expected) in cases {
            assert_eq!(VarBindValue::from_der(der).ok(), expected, "{der:02x?}");
        }
    }
}
